/*
 * Checks that tokens are signed, read and refused as expected, using a published example, tokens
 * the service makes itself and a table of bad ones. Decoding checks the signature only when asked
 * to, and refusal arrives as an exception whose message starts with a fixed text.
 */
#include <gmock/gmock.h>

#include "engine/net/Crypto.h"
#include "framework/tokens/JWTService.h"

namespace OrvikCore {
namespace {

TEST(JWTServiceTest, VerifiesTheExampleOfRfc7515) {
  // The example gives its key as base64url text, but the signature is made with the raw bytes, so
  // it is decoded first.
  const std::string key = *Engine::Crypto::FromBase64Url(
      "AyM1SysPpbyDfgZld3umj1qzKObwVMkoqQ-EstJQLr_T-1qS0gZH75aKtMN3Yj0iPS4hcgUuTwjAzZr1Z9CAow");
  const std::string token =
      "eyJ0eXAiOiJKV1QiLA0KICJhbGciOiJIUzI1NiJ9."
      "eyJpc3MiOiJqb2UiLA0KICJleHAiOjEzMDA4MTkzODAsDQogImh0dHA6Ly9leGFtcGxlLmNvbS9pc19yb290Ijp0cnVlfQ."
      "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
  EXPECT_THAT(JWTService::Decode(token, key, true), testing::StartsWith(R"({"iss":"joe",)"));
}

// The payload abc becomes YWJj in the second part. Reading tolerates a fourth part after the
// signature and, in the last case, a padded payload beside a header that is no valid JSON.
TEST(JWTServiceTest, ReadsItsOwnTokens) {
  const std::string token = JWTService::GenerateToken("abc", "secret");
  EXPECT_THAT(token, testing::StartsWith("eyJ0eXAiOiJKV1QiLCJhbGciOiJIUzI1NiJ9.YWJj."));
  EXPECT_EQ(JWTService::Decode(token + ".ignored", "secret", true), "abc");
  EXPECT_EQ(JWTService::Decode("h.YQ==.s"), "a");
}

TEST(JWTServiceTest, RefusesForgedAndMalformedTokens) {
  const std::string token = JWTService::GenerateToken("abc", "secret");
  const std::string withoutKey = JWTService::GenerateToken("abc", "");
  // The second row cuts the token just after its last dot, which keeps three parts but removes the
  // signature. The last two rows have too few parts and a payload of five characters, a length
  // that base64 cannot have.
  const struct {
    std::string token, secret, reason;
  } cases[] = {{token, "another", "Signature verification failed!"},
               {token.substr(0, token.rfind('.') + 1), "secret", "Signature verification failed!"},
               {withoutKey, "", "secret is null! token[" + withoutKey + "]"},
               {"a.YWJj", "secret", ""},
               {"a.YWJjZ.c", "secret", ""}};
  for (const auto& bad : cases) {
    EXPECT_THAT(
        [&] { JWTService::Decode(bad.token, bad.secret, true); },
        testing::ThrowsMessage<InvalidTokenException>(testing::StartsWith("Invalid token specified: " + bad.reason)))
        << bad.token;
  }
}

}  // namespace
}  // namespace OrvikCore
