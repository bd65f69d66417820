/*
 * Defines the operations the app can ask of the cloud service. Each method checks what it can
 * locally, builds the JSON data and passes it to SendOperation with a handler made by Reading.
 * When the reply comes, that handler parses and logs it, updates User where the operation calls
 * for it, and then answers the caller. Registering a device is signed with the public passphrase,
 * the steps that obtain a user or an install with the device passphrase, and the rest go out with
 * the default options.
 */
#include <nlohmann/json.hpp>

#include "cloud/Catalogue.h"
#include "cloud/identity/User.h"
#include "cloud/protocol/OrvikCloudManager.h"
#include "device/Phone.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Texts.h"
#include "shell/localization/LocalizationInfo.h"
#include "shell/settings/SettingsManager.h"

namespace OrvikCore::OrvikCloud {
namespace {

using Engine::Json;

template <class Reply>
using OnReply = OrvikCloudManager::OnReply<Reply>;

/// The handler that reads a reply into its record, logs it, lets `apply` change the identity and then answers.
template <class Reply>
OnReply<std::string> Reading(OnReply<Reply> onResponse, std::type_identity_t<OnReply<Reply>> apply = {}) {
  // The identity changes before the caller is answered, so a callback that looks at User finds the
  // new state. Both functions are captured by value because the reply arrives after the operation
  // method has returned. The type of apply is not deduced, which lets the callers pass a plain
  // lambda or leave it out.
  return [onResponse, apply](const std::string& text) {
    const Reply reply(text);
    reply.Log();
    if (apply) apply(reply);
    if (onResponse) onResponse(reply);
  };
}

// Answers before the calling method returns, with nothing sent and User untouched. The
// isLocalResponse flag lets the caller tell this refusal from one made by the service.
template <class Reply>
void RefuseLocally(UserErrorType userErrorType, const OnReply<Reply>& onResponse) {
  Reply reply;
  reply.resultType = Response::ResultType::Error;
  reply.isLocalResponse = true;
  reply.userErrorType = userErrorType;
  if (onResponse) onResponse(reply);
}

void FillDataWithPlatformData(Json& data) {
  const Device::DeviceInfo& device = Device::Phone::Current().GetDeviceInfo();
  std::string languageCode, countryCode;
  LocalizationInfo::GetLanguageCodeAndCountryCode(languageCode, countryCode);
  data["model"] = device.model;
  data["name"] = device.name;
  data["systemName"] = device.operatingSystem;
  data["systemVersion"] = "None";
  // The value contains a fresh GUID, so registering the same device twice sends two different
  // identifiers.
  data["identifierForVendor"] = User::GetUserUUID();
  data["deviceModel"] = device.model;
  data["deviceGeneration"] = "None";
  data["isSimulator"] = "0";
  // Language "en" and country "US" give "en-US".
  data["systemLanguage"] = languageCode + "-" + countryCode;
  data["countryName"] = countryCode;
}

// Saving and fetching both send this number, so the two operations name the same data version.
int GameDataVersion() { return SettingsManager::Instance->ExtraSettings().gameDataVersion; }

}  // namespace

OrvikCloudManager::SendOptions OrvikCloudManager::SignedByDevice() const {
  // These operations must work while there is no user yet. Asking for the user token would make
  // SendOperation refuse them.
  return {.jwtPassphrase = _access.deviceJwtPassphrase, .useExistingUserToken = false};
}

void OrvikCloudManager::CreateNewDeviceAndUseIt(OnReply<RegisterDeviceResponse> onResponse) {
  const auto apply = [](const RegisterDeviceResponse& reply) {
    // The token decides here, not the result type: a reply without one changes nothing.
    if (reply.deviceToken.empty()) return;
    // The token must be stored first, because the key under which the install is recorded is empty
    // without it. Registering a device also counts as registering this app's install, so no
    // separate request is needed for it.
    User::SetDeviceToken(reply.deviceToken);
    User::OnRegisteredInstall();
  };
  Json data;
  FillDataWithPlatformData(data);
  // A new device has neither token yet, so both are switched off and the public passphrase signs
  // the request.
  SendOperation(
      "register_device", std::move(data), Reading(onResponse, apply),
      {.jwtPassphrase = _access.publicJwtPassphrase, .useExistingDeviceToken = false, .useExistingUserToken = false});
}

void OrvikCloudManager::CreateNewUserAndUseIt(OnReply<SignupAnonResponse> onResponse) {
  const auto apply = [](const SignupAnonResponse& reply) {
    if (reply.IsResultOk()) User::OnSignedUpAnon(reply);
  };
  SendOperation("signup_anon", Json::object(), Reading(onResponse, apply), SignedByDevice());
}

void OrvikCloudManager::RegisterInstall(OnReply<RegisteInstallResponse> onResponse) {
  const auto apply = [](const RegisteInstallResponse& reply) {
    // A duplicate means the service already has this install, so it is recorded like a success.
    // Otherwise the install would still look missing and be asked for again.
    if (reply.IsResultOk() || reply.isDuplicateInstall) User::OnRegisteredInstall();
  };
  SendOperation("register_install", Json::object(), Reading(onResponse, apply), SignedByDevice());
}

void OrvikCloudManager::Login(const std::string& email, const std::string& password,
                              OnReply<LoginResponse> onResponse) {
  // A refused login costs no request; error is read only when the check fails.
  if (UserErrorType error; !User::CanLoginWithInfo(email, password, error)) return RefuseLocally(error, onResponse);
  // The email is copied into the handler, since the caller's string may be gone when the reply
  // comes. The password goes into the request data but is not handed to User.
  const auto apply = [email](const LoginResponse& reply) {
    if (reply.IsResultOk()) User::OnLogin(reply, email);
  };
  SendOperation("login", {{"email", email}, {"password", password}}, Reading(onResponse, apply), SignedByDevice());
}

void OrvikCloudManager::SignupLink(const std::string& email, const std::string& password,
                                   OnReply<SignupLinkResponse> onResponse) {
  if (UserErrorType error; !User::CanSignUpLinkWithInfo(email, password, error))
    return RefuseLocally(error, onResponse);
  // Unlike a login, this passes User only the email and nothing from the reply, so it brings no
  // new credentials.
  const auto apply = [email](const SignupLinkResponse& reply) {
    if (reply.IsResultOk()) User::OnSignupLink(email);
  };
  SendOperation("signup_link", {{"email", email}, {"password", password}}, Reading(onResponse, apply), {});
}

void OrvikCloudManager::SendResetPasswordLink(const std::string& email,
                                              OnReply<SendResetPasswordLinkResponse> onResponse) {
  if (UserErrorType error; !User::CanSendResetPasswordLinkWithInfo(email, error))
    return RefuseLocally(error, onResponse);
  // No apply is given, so the reply changes nothing in User.
  SendOperation("send_reset_password_link", {{"email", email}}, Reading(onResponse), {});
}

void OrvikCloudManager::SendManageDevicesEmail(OnReply<Response> onResponse) {
  SendOperation("send_manage_devices_email", Json::object(), Reading(onResponse), {});
}

void OrvikCloudManager::SendFeedbackEmail(const std::string& name, const std::string& email, const std::string& message,
                                          OnReply<Response> onResponse) {
  Json data = {{"feedback_name", name},
               {"feedback_email", email},
               {"feedback_message", message},
               {"installed_games", Catalogue::GetInstalledGames()}};
  SendOperation("send_feedback_email", std::move(data), Reading(onResponse), {});
}

void OrvikCloudManager::SendContactUsEmail(const std::string& name, const std::string& email, const std::string& topic,
                                           const std::string& message, OnReply<Response> onResponse) {
  Json data = {{"contactus_name", name},
               {"contactus_email", email},
               {"contactus_topic", topic},
               {"contactus_message", message},
               {"installed_games", Catalogue::GetInstalledGames()}};
  SendOperation("send_contactus_email", std::move(data), Reading(onResponse), {});
}

void OrvikCloudManager::SubscribeToNewsletter(const std::string& email, OnReply<Response> onResponse) {
  SendOperation("subscribe_to_newsletter", {{"email", email}}, Reading(onResponse), {});
}

void OrvikCloudManager::SetGameData(const std::string& gameDataJson, OnReply<Response> onResponse) {
  // The caller is still answered, within this same call, so code waiting for the callback does not
  // hang.
  if (gameDataJson.empty()) {
    Utils::SystemLogError("gameDataJson is null or empty!");
    if (onResponse) onResponse(Response::GetFailureResponse(true));
    return;
  }
  // Base64 turns the save into one plain string inside the payload and makes it a third longer:
  // 3000 bytes become 4000 characters. That counts towards the token length at which SendRequest
  // changes the form.
  Json data = {{"game_data_version", GameDataVersion()},
               {"game_data", Utils::ConvertStringToBase64String(gameDataJson)}};
  SendOperation("set_game_data", std::move(data), Reading(onResponse), {});
}

void OrvikCloudManager::GetGameData(OnReply<GetGameDataResponse> onResponse) {
  SendOperation("get_game_data", {{"game_data_version", GameDataVersion()}}, Reading(onResponse), {});
}

}  // namespace OrvikCore::OrvikCloud
