/*
 * Feeds reply texts straight to the response types, without a service, and checks the fields they
 * fill and the errors they log. Malformed replies must still give a usable object, so the cases
 * pair each odd text with the result and log line it should lead to. Where the log matters, a
 * Stage collects it and is cleared between cases.
 */
#include <gmock/gmock.h>

#include "cloud/analytics/AnalyticsResponse.h"
#include "cloud/protocol/Responses.h"
#include "tests/support/Stage.h"

namespace OrvikCore::OrvikCloud {
namespace {

using testing::ContainsRegex;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using enum UserErrorType;

// The fields follow a comma, so they must not be empty, or the reply would not be valid JSON.
std::string Ok(const std::string& fields) {
  return R"({"data":{"result":"1","status":"s","message":"m",)" + fields + "}}";
}
// The error goes in unescaped and so must hold no quotes or backslashes.
std::string Refused(const std::string& error) {
  return R"({"data":{"result":"0","status":"s","message":"m","error":")" + error + "\"}}";
}

TEST(CloudResponse, ReadsTheEnvelopeLeniently) {
  Testing::Stage stage;
  // The number 1 counts as the text "1", but true does not. When data is absent or an array, the
  // fields are read from the root, so a result there still counts; when data is null, the root is
  // not consulted.
  const struct {
    std::string text;
    bool isOk;
    const char* logged;
  } cases[] = {
      {R"({"data":{"result":1}})", true, "fromKey[status] responseType[OrvikCore.OrvikCloud.SignupLinkResponse]"},
      {R"({"data":{"result":"1","status":null}})", true, "valueObject is not string fromKey[status]"},
      {R"({"result":"1"})", true, "Failed to get response data!"},
      {R"({"data":[],"result":"1"})", true, "Failed to get response data!"},
      {R"({"data":{"result":true}})", false, "fromKey[message]"},
      {R"({"data":null,"result":"1"})", false, "data is empry!"},
      {R"({"data":{}})", false, "data is empry!"},
      {"[1]", false, "Failed to get response data!"},
      {"<html>", false, "Failed to get response data! responseString[<html>]"},
      {"", false, "responseText is null or empry!"},
  };
  for (const auto& [text, isOk, logged] : cases) {
    stage.log.clear();
    EXPECT_EQ(SignupLinkResponse(text).IsResultOk(), isOk) << text;
    EXPECT_EQ(stage.CountLogged(logged), 1) << text;
  }
}

TEST(CloudResponse, KeepsSecretsOutOfTheLogWhereverTheReplyEnds) {
  Testing::Stage stage;
  const std::string reply = R"({"result":"1","device_token" : "QQ\/QQ","user_token":"ZZZZ","jwt_passphrase":7777777})";
  // Cuts the reply at every length, so that masking is tried on half a key, half a value and an
  // open quote. The whole reply logs the failure too, because it has no data object.
  for (size_t length = 1; length <= reply.size(); ++length) Response(reply.substr(0, length));
  EXPECT_EQ(stage.CountLogged("Failed to get response data!"), static_cast<int>(reply.size()));
  // These characters occur only in the secret values, so a single match is a leak. The values
  // cover an escaped slash, a space before the colon and a number without quotes.
  EXPECT_THAT(stage.Errors(), Each(Not(ContainsRegex("Q|Z|777"))));
  // Masking must leave the field names and harmless values readable, or the log would be of no
  // use.
  EXPECT_THAT(stage.Errors().at(stage.Errors().size() - 3), HasSubstr(R"({"result":"1","device_token" : "***",)"));
}

TEST(CloudResponse, MapsTheErrorTextsOfItsOwnOperationOnly) {
  EXPECT_EQ(LoginResponse(Refused("Too many login attempts")).userErrorType, TooManyAttempts);
  EXPECT_EQ(LoginResponse(Refused("invalid email")).userErrorType, Unknown);
  // The same text has a meaning for signing up but not for logging in, so each response type needs
  // its own table. The line above shows that letter case matters as well.
  EXPECT_EQ(LoginResponse(Refused("Email already exists")).userErrorType, Unknown);
  EXPECT_EQ(SignupLinkResponse(Refused("Email already exists")).userErrorType, EmailAlreadyExists);
  EXPECT_EQ(SendResetPasswordLinkResponse(Refused("Invalid forgot password email")).userErrorType,
            UnknownPleaseContactSupport);
}

TEST(CloudResponse, TakesOnlyUsableGameData) {
  Testing::Stage stage;
  // NO_DATA is the regular answer for an account without a save and gives empty data silently. The
  // other unusable values give empty data too, but leave an error in the log.
  const struct {
    const char *field, *json;
    bool isLogged;
  } cases[] = {{R"("game_data":"e30=")", "{}", false}, {R"("game_data":"NO_DATA")", "", false},
               {R"("game_data":"")", "", true},        {R"("game_data":"%%")", "", true},
               {R"("game_data":5)", "", true},         {R"("other":5)", "", true}};
  for (const auto& [field, json, isLogged] : cases) {
    stage.log.clear();
    const GetGameDataResponse reply(Ok(field));
    // Unusable game data does not turn the reply into a failure; callers have to look at hasData.
    EXPECT_TRUE(reply.IsResultOk());
    EXPECT_EQ(reply.gameDataJson, json);
    EXPECT_EQ(reply.hasData, *json != '\0');
    EXPECT_EQ(!stage.Errors().empty(), isLogged) << field;
  }
}

TEST(CloudResponse, IgnoresASessionIntervalThatIsNoFiniteNumber) {
  // The value is pasted in as raw JSON, so the caller decides between a quoted text and a bare
  // number.
  const auto interval = [](const std::string& value) {
    return Analytics::AnalyticsResponse(Ok(R"("interval_override":)" + value)).intervalOverride;
  };
  EXPECT_EQ(interval(R"("900.5")"), 900.5f);
  EXPECT_EQ(interval("900"), 900);
  // The value 1e99 is finite as a double but too large for a float, and "900 s" must be refused
  // whole rather than read as 900.
  for (const char* value : {R"("inf")", R"("nan")", R"("1e99")", R"("900 s")", R"("")"})
    EXPECT_EQ(interval(value), 0) << value;
}

}  // namespace
}  // namespace OrvikCore::OrvikCloud
