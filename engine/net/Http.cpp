/*
 * Runs web requests on libcurl's multi interface without blocking, and gives local files and
 * refused addresses the same form of request. Get() and Post() check the address, start the
 * transfer and note the request in `pending`. Each Http::Poll() first moves the transfers on and
 * stores the results of those that ended, then polls each living request, which turns its result
 * into status, error and body. The caller owns the request, and the list only watches it. The list
 * and the counter of requests have no lock, so all calls belong on one thread.
 */
#include "engine/net/Http.h"

#include <algorithm>

#include "engine/net/Curl.h"
#include "engine/net/Url.h"
#include "engine/storage/Files.h"

namespace Engine {
namespace {

constexpr const char* WEB_PROTOCOLS = "http,https";
constexpr std::string_view FILE_PREFIX = "file://";
constexpr long MAX_REDIRECTS = 10;
constexpr int STATUS_OK = 200;
constexpr int FIRST_ERROR_STATUS = 400;
// Sockets are read once a frame, so a small buffer would limit the speed of downloads.
constexpr long RECEIVE_BUFFER_BYTES = 256 << 10;

// Keeps Poll() out of HttpRequest, so that callers cannot end a request themselves.
class PendingRequest : public HttpRequest {
 public:
  /// Called in every poll until the request is done.
  virtual void Poll() = 0;
};

// Weak, so that the list does not keep a request alive that its caller has dropped. Such entries
// go in the next Http::Poll().
std::vector<std::weak_ptr<PendingRequest>> pending;

/// A request whose outcome is known at once. It still ends in the next poll, as callers expect of any request.
class LocalRequest final : public PendingRequest {
 public:
  LocalRequest(std::string body, std::string error) {
    // Has to read `error` before it is moved away below. Without an error the status is 200, even
    // for an empty file.
    _status = error.empty() ? STATUS_OK : 0;
    _body = std::move(body);
    _error = std::move(error);
  }

  void Poll() override { _isDone = true; }
};

/// The pool of connections. Requests share it, so it outlives them even when the program ends.
std::shared_ptr<CURLM> Connections() {
  // Needs an open library, as the result of Curl::Get() is used unchecked. Callers have passed
  // Url::IsWeb() by then, which is false without the library.
  static const std::shared_ptr<CURLM> connections(Curl::Get()->multi_init(), Curl::Get()->multi_cleanup);
  return connections;
}

/// Made only once the library is open.
class WebRequest final : public PendingRequest {
 public:
  WebRequest(const std::string& url, size_t maxBodyBytes) : _maxBodyBytes(maxBodyBytes) {
    ++alive;
    std::string address;
    // Url::Host() accepts spaces, so an address may still hold some: "/a b" becomes "/a%20b".
    // Nothing else changes, so existing escapes are not encoded twice.
    for (const char letter : url) address += letter == ' ' ? "%20" : std::string(1, letter);
    Set(CURLOPT_URL, address.c_str());
    // This leads RunTransfers() from a finished transfer back to its request, as the next option
    // does for Receive(). Both hold a bare pointer, which the destructor makes unreachable by
    // taking the transfer out of the pool.
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &WebRequest::Receive);
    Set(CURLOPT_PROTOCOLS_STR, WEB_PROTOCOLS);
    // A request that began encrypted must not be led to plain http, while one that began with http
    // may go to either.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, Url::Scheme(url) == "https" ? "https" : WEB_PROTOCOLS);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES);
    Set(CURLOPT_TCP_KEEPALIVE, 1L);
    // Aborting must not wait for a name lookup that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (Url::IsLoopback(url)) Set(CURLOPT_PROXY, "");
  }

  ~WebRequest() override {
    // Has to come before the members are destroyed, since a transfer must leave the pool before it
    // is cleaned up.
    _curl.multi_remove_handle(_connections.get(), _transfer.get());
    --alive;
  }

  /// A redirect can make the form be sent again, so it must not lead to where anyone could listen.
  void FollowOnlyEncryptedRedirects() { Set(CURLOPT_REDIR_PROTOCOLS_STR, "https"); }

  void SetUrlEncodedForm(const std::vector<FormField>& form) {
    std::string text;
    for (const FormField& field : form)
      text += (text.empty() ? "" : "&") + Url::Encode(field.name) + "=" + Url::Encode(field.value);
    // libcurl copies the text up to its first zero byte. Encode() writes such a byte as "%00", so
    // nothing is cut off. The fields a = "1 2" and b = "&" give "a=1%202&b=%26".
    Set(CURLOPT_COPYPOSTFIELDS, text.c_str());
  }

  void SetMultipartForm(const std::vector<FormField>& form) {
    _parts.reset(_curl.mime_init(_transfer.get()));
    for (const FormField& field : form) {
      curl_mimepart* part = _curl.mime_addpart(_parts.get());
      _curl.mime_name(part, field.name.c_str());
      // Passed with its size, so a file may contain zero bytes.
      _curl.mime_data(part, field.value.data(), field.value.size());
      if (field.fileName) _curl.mime_filename(part, field.fileName->c_str());
    }
    Set(CURLOPT_MIMEPOST, _parts.get());
  }

  void Send() {
    // A transfer that could not start gets its result here, and so fails in the next poll like any
    // other.
    if (_curl.multi_add_handle(_connections.get(), _transfer.get()) != CURLM_OK) _result = CURLE_FAILED_INIT;
  }

  /// Lets all transfers use the network, and hands those that ended their result.
  static void RunTransfers() {
    if (alive == 0) return;
    const Curl::Functions& curl = *Curl::Get();
    int count = 0;
    curl.multi_perform(Connections().get(), &count);
    // Takes all messages that are waiting. Only the result is stored; Poll() does the rest.
    while (const CURLMsg* message = curl.multi_info_read(Connections().get(), &count)) {
      WebRequest* request = nullptr;
      curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
      request->_result = message->data.result;
    }
  }

  void Poll() override {
    curl_off_t length = 0, received = 0;
    _curl.easy_getinfo(_transfer.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    _curl.easy_getinfo(_transfer.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
    // An unknown length is reported as -1 and leaves the progress at 0. With 300 of 1200 bytes it
    // is 0.25.
    if (length > 0) _progress = static_cast<float>(received) / static_cast<float>(length);
    if (_result) Finish(*_result);
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    _curl.easy_setopt(_transfer.get(), option, value);
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    // Any return value other than `count` ends the transfer, and this one arrives in Finish() as
    // CURLE_WRITE_ERROR. With a limit of 10 and 8 bytes held, 2 more are taken and 3 are not.
    if (request._body.size() + count > request._maxBodyBytes) return CURL_WRITEFUNC_ERROR;
    request._body.append(bytes, count);
    return count;
  }

  void Finish(CURLcode result) {
    long status = 0;
    _curl.easy_getinfo(_transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    _status = static_cast<int>(status);
    if (result != CURLE_OK) {
      _error = result == CURLE_WRITE_ERROR ? "The answer is too large" : _curl.easy_strerror(result);
      // A broken transfer loses its partial body, whereas an error status below keeps the body,
      // which may explain the error.
      _body = {};
    } else if (_status >= FIRST_ERROR_STATUS) {
      _error = "HTTP " + std::to_string(_status);
    }
    _isDone = true;
  }

  /// How many web requests exist. With none, a poll leaves the library alone, and so does not open it.
  static inline int alive = 0;
  // The members below are initialised with this one, so it has to stay first.
  const Curl::Functions& _curl = *Curl::Get();
  std::shared_ptr<CURLM> _connections = Connections();
  // Declared before the transfer and so freed after it, because the transfer refers to the form.
  std::unique_ptr<curl_mime, decltype(_curl.mime_free)> _parts{nullptr, _curl.mime_free};
  std::unique_ptr<CURL, decltype(_curl.easy_cleanup)> _transfer{_curl.easy_init(), _curl.easy_cleanup};
  size_t _maxBodyBytes;
  // Empty while the transfer runs. Set by RunTransfers() or a failed Send(), and read by Poll().
  std::optional<CURLcode> _result;
};

std::shared_ptr<HttpRequest> Track(std::shared_ptr<PendingRequest> request) {
  // Refused requests are listed too, since one that is not polled would never end.
  pending.push_back(request);
  return request;
}

std::shared_ptr<HttpRequest> Refuse(std::string error) {
  return Track(std::make_shared<LocalRequest>("", std::move(error)));
}

std::shared_ptr<HttpRequest> RefuseAddress() { return Refuse("Not an http or https address"); }

std::shared_ptr<HttpRequest> ReadFile(const std::string& path, size_t maxBytes) {
  // One byte more than allowed tells a file at the limit from a longer one: with a limit of 100,
  // reading 101 bytes means too large.
  std::optional<std::string> bytes = Files::ReadStart(path, maxBytes + 1);
  if (!bytes) return Refuse(Files::LastError());
  if (bytes->size() > maxBytes) return Refuse("The file is too large");
  return Track(std::make_shared<LocalRequest>(std::move(*bytes), ""));
}

}  // namespace

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, const HttpOptions& options) {
  if (options.allowLocalFile) {
    const std::string path = url.starts_with(FILE_PREFIX) ? url.substr(FILE_PREFIX.size()) : url;
    if (path.starts_with('/')) return ReadFile(path, options.maxBodyBytes);
  }
  if (!Url::IsWeb(url)) return RefuseAddress();
  const auto request = std::make_shared<WebRequest>(url, options.maxBodyBytes);
  request->Send();
  return Track(request);
}

std::shared_ptr<HttpRequest> Http::Post(const std::string& url, const std::vector<FormField>& form) {
  if (!Url::IsWeb(url)) return RefuseAddress();
  const auto request = std::make_shared<WebRequest>(url, HttpOptions().maxBodyBytes);
  request->FollowOnlyEncryptedRedirects();
  if (std::ranges::any_of(form, [](const FormField& field) { return field.fileName.has_value(); })) {
    request->SetMultipartForm(form);
  } else {
    request->SetUrlEncodedForm(form);
  }
  request->Send();
  return Track(request);
}

void Http::Poll() {
  if (pending.empty()) return;
  // Comes before the polls, so that a transfer that ends now is reported in this same frame.
  WebRequest::RunTransfers();
  std::erase_if(pending, [](const std::weak_ptr<PendingRequest>& entry) {
    const auto request = entry.lock();
    if (request) request->Poll();
    return !request || request->IsDone();
  });
}

int Http::InFlight() {
  // Poll() has removed those that ended, but dropped ones stay listed until the next poll and must
  // not count.
  return static_cast<int>(std::ranges::count_if(pending, [](const auto& entry) { return !entry.expired(); }));
}

}  // namespace Engine
