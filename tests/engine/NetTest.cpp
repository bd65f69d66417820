/*
 * Checks digests, Base64, sealing, URL handling and HTTP requests, the last against a server on
 * the loopback interface. Requests make progress only while Http::Poll runs, so most HTTP tests
 * pass them through Finish, which polls until they are done. LoopbackServer supplies the replies
 * and records what it was sent.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/net/Crypto.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

using Testing::LoopbackServer;

std::shared_ptr<HttpRequest> Finish(std::shared_ptr<HttpRequest> request) {
  // A request must not be done on return, even one that is bound to fail, such as a URL without a
  // host. The loop then allows at least 10 s before giving up.
  EXPECT_FALSE(request->IsDone());
  for (int poll = 0; poll < 10000 && !request->IsDone(); ++poll) {
    Http::Poll();
    usleep(1000);
  }
  EXPECT_TRUE(request->IsDone());
  return request;
}

std::string RedirectTo(LoopbackServer& server, const std::string& target) {
  // The target is captured by copy because the handler runs after this function has returned. The
  // path is the same in each call, so a later redirect has to replace the earlier one.
  return server.Handle("/moved", [=](const auto&) { return LoopbackServer::Reply{"", 302, {{"Location", target}}}; });
}

TEST(Crypto, DigestsMatchTheirKnownValues) {
  EXPECT_EQ(Crypto::ToHex(Crypto::Md5("abc"), true), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(Crypto::ToHex(Crypto::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256({}, {})),
            "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(Crypto, Base64IsStrict) {
  // Lengths 0 to 3 cover each amount of padding. The bytes fb ff split into the values 62, 63 and
  // 60, which are "+/8=" in the standard alphabet and "-_8" in the URL one.
  for (const std::string bytes : {"", "\xfb", "\xfb\xff", "\xfb\xff\xfe"}) {
    EXPECT_EQ(Crypto::FromBase64(Crypto::ToBase64(bytes)), bytes);
    EXPECT_EQ(Crypto::FromBase64Url(Crypto::ToBase64Url(bytes)), bytes);
  }
  EXPECT_EQ(Crypto::ToBase64Url("\xfb\xff"), "-_8");
  // In turn: too few bits for a byte, padding alone, data after padding, a space, and the standard
  // alphabet.
  for (const char* text : {"A", "====", "AA=A", " AAA", "+/8="}) EXPECT_FALSE(Crypto::FromBase64Url(text)) << text;
}

TEST(Crypto, SealedDataOpensOnlyUnchangedAndWithItsKey) {
  const std::string key = Crypto::RandomBytes(Crypto::KEY_BYTES);
  std::string sealed = Crypto::Seal(key, "secret");
  // Sealing the same text twice must differ, so equal secrets cannot be told from their sealed
  // form.
  EXPECT_NE(sealed, Crypto::Seal(key, "secret"));
  EXPECT_EQ(Crypto::Open(key, sealed), "secret");
  // An empty text opens as an empty string, which is distinct from the empty optional of a
  // failure.
  EXPECT_EQ(Crypto::Open(key, Crypto::Seal(key, "")), "");
  EXPECT_FALSE(Crypto::Open(Crypto::Sha256("another key"), sealed));
  EXPECT_FALSE(Crypto::Open(key, "short"));
  sealed.back() ^= 1;
  EXPECT_FALSE(Crypto::Open(key, sealed));
}

TEST(Url, LookAlikesAreNotLoopback) {
  for (const char* url : {"http://LOCALHOST:80/a", "http://127.3.0.1", "http://[::1]:8080"})
    EXPECT_TRUE(Url::IsLoopback(url)) << url;
  // The loopback name stands here as the start of a longer host, as the user before "@", and in
  // the path; only the real host may count.
  for (const char* url :
       {"http://127.0.0.1.example.com", "http://localhost@example.com", "http://example.com/localhost", ""}) {
    EXPECT_FALSE(Url::IsLoopback(url)) << url;
  }
  EXPECT_EQ(Url::Scheme("HTTPS://example.com"), "https");
  EXPECT_EQ(Url::Scheme("/folder/a:b"), "");
}

TEST(Url, EncodesAllButUnreservedCharacters) {
  EXPECT_EQ(Url::Encode("azAZ09-._~"), "azAZ09-._~");
  // The length of 12 is needed because the text holds a zero byte. The two UTF-8 bytes of the last
  // letter are encoded one by one.
  EXPECT_EQ(Url::Encode(std::string("a b&=+/%\0\x7f\xc3\xa9", 12)), "a%20b%26%3D%2B%2F%25%00%7F%C3%A9");
  EXPECT_EQ(Url::Encode(""), "");
}

TEST(Http, GetsThroughRedirectsAndReportsFailures) {
  LoopbackServer server;
  const std::string body(3 << 20, 'p');
  const std::string url = server.Serve("/a pizza", body);
  EXPECT_TRUE(Finish(Http::Get(url))->Body() == body);
  EXPECT_EQ(Finish(Http::Get(RedirectTo(server, server.Serve("/here", "found"))))->Body(), "found");
  EXPECT_EQ(Finish(Http::Get(server.Url("/missing")))->Error(), "HTTP 404");
  EXPECT_TRUE(Finish(Http::Get(url, {.maxBodyBytes = 1000}))->Failed());
  // The redirect leads to itself, so the request has to give up instead of going round for good.
  EXPECT_TRUE(Finish(Http::Get(RedirectTo(server, "/moved")))->Failed());
  EXPECT_TRUE(Finish(Http::Get("http://127.0.0.1:1/"))->Failed());
  EXPECT_TRUE(Finish(Http::Post("/api.php", {}))->Failed());
  // The target would answer a GET, but a posted form must not get through by way of a redirect.
  EXPECT_TRUE(Finish(Http::Post(RedirectTo(server, server.Url("/here")), {{"jwt", "secret"}}))->Failed());
}

TEST(Http, PostsFormsInBothEncodings) {
  LoopbackServer server;
  // The value holds characters that have a meaning in a form body, plus non-ASCII bytes, so faulty
  // escaping in either encoding would change it.
  const std::string url = server.Serve("/form", "ok"), value = "a+b &c=\xd7\xa9";
  Finish(Http::Post(url, {{"jwt", value}}));
  // A field with a file name turns the form into multipart, even when its content is empty.
  Finish(Http::Post(url, {{"jwt", value}, {"nothing", "", "nothing.bin"}}));

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
  EXPECT_TRUE(requests[1].contentType.starts_with("multipart/form-data"));
  EXPECT_EQ(requests[1].fileNames.at("nothing"), "nothing.bin");
  for (const auto& request : requests) EXPECT_EQ(request.fields.at("jwt"), value);
}

TEST(Http, LocalFilesAreReadOnlyOnRequest) {
  LoopbackServer server;
  const Testing::TemporaryFolder folder;
  const std::string path = folder / "private";
  Files::Write(path, "content");
  for (const std::string& url : {path, "file://" + path, "file:///" + path}) {
    EXPECT_EQ(Finish(Http::Get(url, {.allowLocalFile = true}))->Body(), "content");
    EXPECT_TRUE(Finish(Http::Get(url))->Failed());
  }
  // The permission covers the URL the caller gave, not one a server redirects to.
  EXPECT_TRUE(Finish(Http::Get(RedirectTo(server, "file://" + path), {.allowLocalFile = true}))->Failed());
}

TEST(Http, LettingGoAbortsOnlyThatRequest) {
  LoopbackServer server;
  // Replies are held back so that both requests are surely still in flight when one is dropped.
  server.Hold();
  auto dropped = Http::Get(server.Serve("/slow", "late"));
  const auto kept = Http::Get(server.Url("/slow"));
  while (server.CountRequests("/slow") < 2) Http::Poll();
  // Letting go of the last pointer must end the request at once, as the count is checked with no
  // poll between.
  dropped.reset();
  EXPECT_EQ(Http::InFlight(), 1);
  server.Release();
  EXPECT_EQ(Finish(kept)->Body(), "late");
  EXPECT_EQ(Http::InFlight(), 0);
}

}  // namespace
}  // namespace Engine
