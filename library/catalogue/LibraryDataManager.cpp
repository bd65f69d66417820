#include "library/catalogue/LibraryDataManager.h"

#include <nlohmann/json.hpp>

#include "cloud/identity/User.h"
#include "cloud/protocol/OrvikCloudManager.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "framework/files/AndroidFileManager.h"
#include "framework/files/FileManager.h"
#include "framework/textures/RemoteTexturesManager.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Records.h"
#include "library/Connections.h"
#include "library/catalogue/LibraryResponse.h"
#include "library/common/BuildCache.h"
#include "shell/localization/LocalizationInfo.h"
#include "shell/settings/SettingsManager.h"

namespace OrvikCore::Library {
namespace {

using Engine::Settings;

constexpr const char* DEFAULT_DATA_PATH = "OrvikCore/Library/DefaultData/LibraryDefaultJson";

bool DiffersFromLastRequest(const char* key, const std::string& code) {
  const std::string last = Settings::GetString(key);
  return !last.empty() && last != code;
}

}  // namespace

void LibraryDataManager::OnInstanceCreated() {
  ConnectLibrary(*this);
  AndroidFileManager::OnChangedSavingFilesAppsPackageAction.Subscribe(
      this, &LibraryDataManager::OnAndroidChangedSavingFilesAppsPackage);
}

void LibraryDataManager::OnFirstFrame() {
  LoadCachedOrDefaultData();
  StartRoutine(DownloadEverythingIfNeeded());
}

const LibraryGame* LibraryDataManager::GetCurrentGame() const {
  return _currentData.GetGame(SettingsManager::Instance->MainSettings().gameId);
}

bool LibraryDataManager::ShouldUserSeeNewContent() const {
  return Settings::GetInt(Keys::USER_HAS_NOT_SEEN_NEW_CONTENT) == 1;
}

void LibraryDataManager::MarkNewContentAsSeen() { Settings::DeleteKey(Keys::USER_HAS_NOT_SEEN_NEW_CONTENT); }

void LibraryDataManager::LoadCachedOrDefaultData() {
  DropCacheOfOtherBuild(Keys::DATA, Keys::LAST_BUILD_NUMBER);
  if (LibraryData data; Utils::TryLoadSerializableClassFromSettingStore(Keys::DATA, data) ||
                        Utils::TryLoadSerializableClassFromResources(DEFAULT_DATA_PATH, data)) {
    SetData(std::move(data), /*ignoreTimers=*/false);
  }
  _isGameInReview = Settings::GetInt(Keys::IS_GAME_IN_REVIEW, 1) == 1;
  _shouldSendAnalyticsEvents = Settings::GetInt(Keys::SHOULD_SEND_ANALYTICS_EVENTS) == 1;
}

void LibraryDataManager::SetData(LibraryData data, bool ignoreTimers) {
  _currentData = std::move(data);
  _hasData = true;
  ClearInstalledGamesCaches();
  _currentData.Init(ignoreTimers);
  AddPackagedTextures();
}

void LibraryDataManager::OnGameResume() {
  ClearInstalledGamesCaches();
  const double age = Engine::Time::Real() - _lastDownloadEverythingCallTime;
  if (!_hasData || _textureDownloadsFailureCount > 0 || age >= ALLOW_DOWNLOAD_EVENRYTHING_AGAIN_AFTER_DURATION) {
    StartRoutine(DownloadEverythingIfNeeded());
  }
}

// The shared pictures now live in another app's folder, and have to be fetched again.
void LibraryDataManager::OnAndroidChangedSavingFilesAppsPackage() {
  Utils::SystemLog("LibraryDataManagter OnAndroidChangedSavingFilesAppsPackage");
  FileManager::Instance->StopAndDiscardAllAsyncOperations();
  RemoteTexturesManager::Instance->StopAndDiscardAllDownloads();
  StopAllRoutines();
  _isDownloadEverythingInProgress = false;
  StartRoutine(DownloadEverythingIfNeeded());
}

Engine::Routine LibraryDataManager::DownloadEverythingIfNeeded() {
  if (std::exchange(_isDownloadEverythingInProgress, true)) co_return;
  _lastDownloadEverythingCallTime = Engine::Time::Real();
  co_await Engine::Until(OrvikCloud::User::CanUseCloud);

  const std::string previousDateModified = _currentData.dateModified;
  co_await DownloadJson();

  _textureDownloadsInProgressCount = _textureDownloadsFailureCount = 0;
  if (_hasData) {
    DownloadGamesTexturesIfNeeded();
    if (_currentData.dateModified != previousDateModified) UpdateRemoteTexturesGC();
  }
  _isReady = _hasData;

  co_await Engine::Until([this] { return _textureDownloadsInProgressCount <= 0; });
  _isDownloadEverythingInProgress = false;
}

Engine::Routine LibraryDataManager::DownloadJson() {
  Locale locale;
  LocalizationInfo::GetLanguageCodeAndCountryCode(locale.languageCode, locale.countryCode);

  Engine::Json data;
  Engine::Json& request = data["library_data"];
  if (DiffersFromLastRequest(Keys::LAST_LANGUAGE_REQUEST, locale.languageCode) ||
      DiffersFromLastRequest(Keys::LAST_COUNTRY_REQUEST, locale.countryCode)) {
    request["did_user_change_settings"] = "1";
  }
  request["language_code"] = locale.languageCode;
  request["country_code"] = locale.countryCode;
  if (_hasData) request["date_modified"] = _currentData.dateModified;

  // Shared, because the reply is handled even when this routine has been stopped meanwhile.
  const auto isDone = std::make_shared<bool>(false);
  const auto onReply = [self = Engine::Ref(this), isDone, locale](const std::string& replyText) {
    *isDone = true;
    if (self) self->OnReply(replyText, locale);
  };
  OrvikCloud::OrvikCloudManager::Instance->SendOperation("get_library", std::move(data), onReply, {});
  co_await Engine::Until([isDone] { return *isDone; });
}

void LibraryDataManager::OnReply(const std::string& replyText, const Locale& requested) {
  const LibraryResponse reply(replyText);
  reply.Log();
  if (!reply.IsResultOk()) return;
  if (!reply.isAlreadyUpToDate) AcceptJson(reply.libraryJson, requested);

  _isGameInReview = reply.isGameInReview;
  _shouldSendAnalyticsEvents = reply.shouldSendAnalyticsEvents;
  Settings::SetInt(Keys::IS_GAME_IN_REVIEW, _isGameInReview);
  Settings::SetInt(Keys::SHOULD_SEND_ANALYTICS_EVENTS, _shouldSendAnalyticsEvents);
}

void LibraryDataManager::AcceptJson(const std::string& libraryJson, const Locale& requested) {
  LibraryData data;
  if (!Utils::TryLoadSerializableClassFromString(libraryJson, data)) {
    return Utils::SystemLogError("Failed to parse libraryJson[{}]", libraryJson);
  }
  if (data.dateModified.empty()) return Utils::SystemLogError("libraryData.dateModified is null or empty!");

  Utils::SystemLog("Downloaded new library json! cms_version[{}] dateModified[{}]", data.cmsVersion, data.dateModified);
  SetData(std::move(data), /*ignoreTimers=*/true);
  Settings::SetString(Keys::DATA, libraryJson);
  Settings::SetString(Keys::LAST_LANGUAGE_REQUEST, requested.languageCode);
  Settings::SetString(Keys::LAST_COUNTRY_REQUEST, requested.countryCode);
  Settings::SetInt(Keys::USER_HAS_NOT_SEEN_NEW_CONTENT, 1);
}

}  // namespace OrvikCore::Library
