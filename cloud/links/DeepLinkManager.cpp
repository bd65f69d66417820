/*
 * Makes outgoing links and takes in arriving ones. AddDataToUrl appends a signed token to a url.
 * In the other direction both the launch url and later links pass through OnDeepLinkActivated,
 * which cuts out the token and starts ReadLink. That routine waits for the keychain, verifies,
 * loads the payload, and only then stores the content and offers it to the game's callback. A link
 * that fails verification or loading leaves the previous content untouched.
 */
#include "cloud/links/DeepLinkManager.h"

#include "cloud/identity/User.h"
#include "cloud/protocol/Versions.h"
#include "engine/core/Application.h"
#include "framework/tokens/JWTService.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Records.h"
#include "shell/settings/SettingsManager.h"

namespace OrvikCore::DeepLink {
namespace {

using OrvikCloud::User;

/// None, after an error line, unless the token was signed on this device.
std::optional<std::string> VerifiedPayload(const std::string& url, const std::string& token) {
  // Anyone can sign with an empty key.
  std::string error = "No device token found!";
  // A std::exception from Decode becomes the text of the error line and does not escape into the
  // waiting routine.
  try {
    if (User::HasDeviceToken()) return JWTService::Decode(token, User::GetDeviceToken(), true);
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  Utils::SystemLogError("OnDeepLinkActivated: {} jwt[{}] url[{}]", error, token, url);
  return std::nullopt;
}

}  // namespace

void DeepLinkManager::Data::Describe(Engine::Fields& fields) {
  fields("gameId", gameId);
  fields("orvikcoreVersion", orvikcoreVersion);
  fields("buildNumber", buildNumber);
  fields("appContentData", appContentData);
}

std::string DeepLinkManager::AddDataToUrl(const std::string& url, const std::optional<AppContentData>& appContentData) {
  if (!User::HasDeviceToken()) return url;
  const GameSettings& settings = SettingsManager::Instance->MainSettings();
  // The payload carries a content record even when the caller gives none: its action is then None
  // and its list empty.
  const Data data{.gameId = settings.gameId,
                  .orvikcoreVersion = OrvikCloud::ORVIKCORE_VERSION,
                  .buildNumber = settings.bundleVersionCode,
                  .appContentData = appContentData.value_or(AppContentData{})};
  // The token is the entire query, with no parameter name, and the reader starts at the first
  // question mark, so url must not already have a query.
  return url + "?" + JWTService::GenerateToken(data, User::GetDeviceToken());
}

void DeepLinkManager::OnInstanceCreated() {
  Engine::Application::OnDeepLink.Subscribe(this, &DeepLinkManager::OnDeepLinkActivated);
  // The subscription only brings later links, so the one that launched the app is passed in by
  // hand. Without a question mark in it, nothing happens.
  OnDeepLinkActivated(Engine::Application::LaunchUrl);
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
  const size_t mark = url.find('?');
  if (mark == std::string::npos) return;
  const std::string query = url.substr(mark + 1);
  StartRoutine(ReadLink(url, query.substr(0, query.find('?'))));
}

// Both strings are taken by value because the routine goes on after its caller has returned, when
// references could dangle.
Engine::Routine DeepLinkManager::ReadLink(std::string url, std::string token) {
  // The link that starts the app arrives before the keychain that holds the key to it.
  co_await Engine::Until(User::IsKeychainReady);

  const auto payload = VerifiedPayload(url, token);
  if (!payload) co_return;
  Data data;
  if (!Utils::TryLoadSerializableClassFromString(*payload, data)) {
    Utils::SystemLogError("OnDeepLinkActivated: Can't get data! json[{}] url[{}]", *payload, url);
    co_return;
  }

  // Stored before the callback runs, so the callback already sees it through LastContent. A
  // verified payload without content clears what an earlier link left.
  _lastContent = data.appContentData;
  if (!_lastContent) {
    Utils::SystemLogError("LastContent is null! json[{}] url[{}]", *payload, url);
  } else if (TryUseDeepLinkContentAction) {
    TryUseDeepLinkContentAction(*_lastContent);
  }
}

}  // namespace OrvikCore::DeepLink
