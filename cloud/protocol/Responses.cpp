/*
 * Builds the replies that carry more than the envelope. The base constructor reads the envelope
 * first, because the code here depends on the result, error and data that it sets. A success then
 * yields tokens, counts or saved game data, while the login, link and password replies turn a
 * failure's error text into a UserErrorType for the caller to act on.
 */
#include "cloud/protocol/Responses.h"

#include <map>
#include <nlohmann/json.hpp>

#include "framework/utils/JsonValues.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Texts.h"

namespace OrvikCore::OrvikCloud {
namespace {

using enum UserErrorType;

constexpr const char* LOGIN = "OrvikCore.OrvikCloud.LoginResponse";
constexpr const char* SIGNUP_LINK = "OrvikCore.OrvikCloud.SignupLinkResponse";
constexpr const char* SEND_RESET_PASSWORD_LINK = "OrvikCore.OrvikCloud.SendResetPasswordLinkResponse";

constexpr const char* MAIL_FAILURE_1 = "Failed to send email, please try again later or contact support #1";
constexpr const char* MAIL_FAILURE_2 = "Failed to send email, please try again later or contact support #2";

// The match is exact, letter case included. Any other text gives Unknown, and so does the empty
// error of a request that got no answer.
UserErrorType ErrorTypeOf(const std::string& error, const std::map<std::string_view, UserErrorType>& known) {
  return known.contains(error) ? known.at(error) : Unknown;
}

/// Empty when the account has no saved data, or when what it has cannot be used, which is logged.
std::string ReadGameData(const Engine::Json& data) {
  const auto failed = [](const char* reason) {
    Utils::SystemLogError("Failed to get game_data ({})", reason);
    return "";
  };
  if (!data.contains("game_data")) return failed("Key doesn't exist");
  if (!data["game_data"].is_string()) return failed("gameDataObject is not a string");
  const std::string encoded = data["game_data"];
  if (encoded.empty()) return failed("gameDataString is null or empty");
  // This marker takes the place of the Base64 text when nothing is saved. It has to be caught
  // before the decoding, and it ends without a log line, unlike the cases above.
  if (encoded == "NO_DATA") return "";

  std::string decoded = Utils::ConvertBase64StringToString(encoded);
  // This only logs; the empty text is still returned, and the reply then reports that it has no
  // data.
  if (decoded.empty()) {
    Utils::SystemLogError(
        "gameDataString is null or empty after Base64String to String conversion! gameDataBase64String[{}]", encoded);
  }
  return decoded;
}

}  // namespace

RegisterDeviceResponse::RegisterDeviceResponse(const std::string& responseText)
    : Response({"OrvikCore.OrvikCloud.RegisterDeviceResponse"}, responseText) {
  // Ok does not prove that there is a token: a missing one is logged and left empty.
  if (IsResultOk()) deviceToken = GetStringFromData("device_token", true);
}

SignupAnonResponse::SignupAnonResponse(const std::string& responseText)
    : Response({"OrvikCore.OrvikCloud.SignupAnonResponse"}, responseText) {
  if (!IsResultOk()) return;
  userToken = GetStringFromData("user_token", true);
  jwtPassphrase = GetStringFromData("jwt_passphrase", true);
}

// The base is built before this member, so the error text is already there to compare. The flag
// lets a caller tell an install that was already registered from other failures, though both are
// Error.
RegisteInstallResponse::RegisteInstallResponse(const std::string& responseText)
    : Response({"OrvikCore.OrvikCloud.RegisteInstallResponse"}, responseText),
      isDuplicateInstall(!IsResultOk() && error == "Duplicate install") {}

UserStatusResponse::UserStatusResponse(ClassName className, const std::string& responseText)
    : Response(className, responseText) {
  // Only an Ok result guarantees that data is not null, so this check must stay ahead of the
  // dereferences below. After a failure both counts stay 0.
  if (!IsResultOk()) return;
  totalDevicesCount = Utils::GetValueFromJsonDictionary<int>(*data, {"total_devices_count"});
  activeDevicesCount = Utils::GetValueFromJsonDictionary<int>(*data, {"active_devices_count"});
}

// Without a reply nothing is parsed or logged, and the record starts as Ok with the error type
// None. Code that makes one to report a failure has to set both.
LoginResponse::LoginResponse() : UserStatusResponse({LOGIN}) {}

LoginResponse::LoginResponse(const std::string& responseText) : UserStatusResponse({LOGIN}, responseText) {
  if (!IsResultOk()) {
    userErrorType = ErrorTypeOf(error, {{"Invalid Email", InvalidEmail},
                                        {"Invalid Password", InvalidPassword},
                                        {"Too many login attempts", TooManyAttempts},
                                        {"Invalid email or password", InvalidEmailOrPassword}});
    return;
  }
  userToken = GetStringFromData("user_token", true);
  userJwtPassphrase = GetStringFromData("jwt_passphrase", true);
  // Either credential missing turns the Ok of the envelope back into Error, so callers need to
  // test only the result. The other credential may still be filled in.
  if (userToken.empty() || userJwtPassphrase.empty()) {
    resultType = ResultType::Error;
    userErrorType = Unknown;
  }
}

SignupLinkResponse::SignupLinkResponse() : Response(ClassName{SIGNUP_LINK}) {}

SignupLinkResponse::SignupLinkResponse(const std::string& responseText) : Response({SIGNUP_LINK}, responseText) {
  if (IsResultOk()) return;
  userErrorType = ErrorTypeOf(error, {{"Invalid Email", InvalidEmail},
                                      {"Invalid Password", InvalidPassword},
                                      {"Email already exists", EmailAlreadyExists}});
}

SendResetPasswordLinkResponse::SendResetPasswordLinkResponse() : Response(ClassName{SEND_RESET_PASSWORD_LINK}) {}

SendResetPasswordLinkResponse::SendResetPasswordLinkResponse(const std::string& responseText)
    : Response({SEND_RESET_PASSWORD_LINK}, responseText) {
  if (IsResultOk()) return;
  userErrorType = ErrorTypeOf(error, {{"Invalid Email", InvalidEmail},
                                      {"Invalid forgot password email", UnknownPleaseContactSupport},
                                      {MAIL_FAILURE_1, UnknownPleaseContactSupport},
                                      {MAIL_FAILURE_2, UnknownPleaseContactSupport}});
}

// An empty result means that no envelope could be read. The error texts are compared because the
// error type cannot tell them apart: "Invalid forgot password email" maps to the same type but is
// no mail failure.
bool SendResetPasswordLinkResponse::DidMailFail() const {
  return !IsResultOk() && (result.empty() || error == MAIL_FAILURE_1 || error == MAIL_FAILURE_2);
}

GetGameDataResponse::GetGameDataResponse(const std::string& responseText)
    : Response({"OrvikCore.OrvikCloud.GetGameDataResponse"}, responseText) {
  if (IsResultOk()) gameDataJson = ReadGameData(*data);
  // An Ok reply can still have no data, so a caller has to look at both.
  hasData = !gameDataJson.empty();
}

}  // namespace OrvikCore::OrvikCloud
