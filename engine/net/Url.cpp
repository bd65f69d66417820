/*
 * Encodes text for use in addresses, and reads the scheme and host out of them. Scheme() works on
 * the text alone, while Host() asks libcurl's parser and may therefore open the library and wait
 * for it. IsWeb() and IsLoopback() build on these two, and whatever cannot be read comes back
 * empty and so counts as a no.
 */
#include "engine/net/Url.h"

#include <arpa/inet.h>

#include <memory>

#include "engine/net/Curl.h"

namespace Engine::Url {
namespace {

std::string ToLowerAscii(std::string text) {
  for (char& letter : text) {
    // Leaves bytes outside ASCII alone and does not depend on the locale.
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return text;
}

}  // namespace

std::string Encode(std::string_view text) {
  constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char letter : text) {
    // A plain char may be negative, and the shift below would then give an index outside the
    // digits. The byte 0x2F gives digits 2 and 15, so "%2F".
    const auto byte = static_cast<unsigned char>(letter);
    if ((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
        letter == '-' || letter == '.' || letter == '_' || letter == '~') {
      encoded += letter;
    } else {
      encoded += {'%', HEX_DIGITS[byte >> 4], HEX_DIGITS[byte & 0xF]};
    }
  }
  return encoded;
}

std::string Scheme(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos) return {};
  const std::string scheme = ToLowerAscii(std::string(url.substr(0, colon)));
  // For ":x" the scheme is empty, and scheme[0] is then the closing zero, which fails the test.
  // "localhost:80" passes with the scheme "localhost".
  const bool isValid = scheme[0] >= 'a' && scheme[0] <= 'z' &&
                       scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == std::string::npos;
  return isValid ? scheme : "";
}

std::string Host(std::string_view url) {
  // The parser that makes the request is asked, so that a check and the request cannot disagree about the host.
  const Curl::Functions* curl = Curl::Get();
  // A zero byte would end the text early for the parser, which would then judge a shorter address
  // than the caller holds.
  if (!curl || url.find('\0') != std::string_view::npos) return {};
  const std::unique_ptr<CURLU, decltype(curl->url_cleanup)> parsed(curl->url(), curl->url_cleanup);
  char* host = nullptr;
  if (curl->url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(),
                    CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE) != CURLUE_OK ||
      curl->url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
    return {};
  }
  // The parser allocated this text, so libcurl's own function has to free it.
  const std::unique_ptr<char, decltype(curl->free)> owned(host, curl->free);
  return ToLowerAscii(owned.get());
}

bool IsWeb(std::string_view url) {
  const std::string scheme = Scheme(url);
  // The scheme is tested first, so other addresses do not open the library.
  return (scheme == "http" || scheme == "https") && !Host(url).empty();
}

bool IsLoopback(std::string_view url) {
  const std::string host = Host(url);
  in_addr address{};
  return host == "localhost" || host == "[::1]" ||
         (inet_pton(AF_INET, host.c_str(), &address) == 1 &&
          ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET);
}

}  // namespace Engine::Url
