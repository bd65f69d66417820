#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "cloud/links/AppContentData.h"
#include "engine/scene/Singleton.h"
#include "framework/textures/RemoteTexturesGCData.h"
#include "library/catalogue/LibraryData.h"

namespace OrvikCore::Library {

/// Owns the catalogue: the cached or packaged one from the first frame, then each newer one from the cloud service.
/// It fetches the catalogue's pictures ahead, knows which games are installed, and opens them or their store pages.
class LibraryDataManager final : public Engine::Singleton<LibraryDataManager> {
 public:
  /// Told exactly once whether the game or its store page opened. Behind the gate that is later, so it holds `Ref`s.
  using OnFinish = std::function<void(bool)>;
  using AppContent = std::optional<DeepLink::AppContentData>;

  struct Keys {
    static constexpr const char* DATA = "OrvikCore_Library_Data";
    static constexpr const char* LAST_BUILD_NUMBER = "OrvikCore_Library_LastBuildNumber";
    static constexpr const char* LAST_LANGUAGE_REQUEST = "OrvikCore_Library_LastLanguageCodeRequest";
    static constexpr const char* LAST_COUNTRY_REQUEST = "OrvikCore_Library_LastCountryCodeRequest";
    static constexpr const char* USER_HAS_NOT_SEEN_NEW_CONTENT = "OrvikCore_Library_UserHasNotSeenNewContent";
    static constexpr const char* IS_GAME_IN_REVIEW = "OrvikCore_Library_IsGameInReview";
    static constexpr const char* SHOULD_SEND_ANALYTICS_EVENTS = "OrvikCore_Library_ShouldSendAnalyticsEvents";
  };

  /// Seconds of real time.
  static constexpr double ALLOW_DOWNLOAD_EVENRYTHING_AGAIN_AFTER_DURATION = 1800;

  /// An empty catalogue while none is loaded.
  LibraryData& CurrentData() { return _currentData; }
  bool HasData() const { return _hasData; }
  const LibraryGame* GetCurrentGame() const;

  /// The service has been asked once, with or without success. False for as long as there is no identity to ask with.
  bool IsReady() const { return _isReady; }
  bool IsGameInReview() const { return _isGameInReview; }
  bool ShouldSendAnalyticsEvents() const { return _shouldSendAnalyticsEvents; }
  bool IsDownloadEverythingInProgress() const { return _isDownloadEverythingInProgress; }
  bool ShouldUserSeeNewContent() const;
  void MarkNewContentAsSeen();

  void OnGameResume();

  // In InstalledGames.cpp. The answers are kept until the next resume or catalogue.

  /// The running game always is, and a bundle never.
  bool IsGameInstalled(int gameId);
  /// All of its members are.
  bool IsGameBundleInstalled(int gameBundleId);
  std::vector<int> GetInstalledGames();
  int GetInstalledGamesCount();

  // In OpeningGames.cpp.

  /// Starts the game when it is installed, and otherwise opens its store page.
  void OpenGame(int gameId, bool ifOpenStoreShowParentalGate, const AppContent& addedConentDataToUrl = {},
                OnFinish onFinish = {});
  void LaunchGame(const LibraryGame* game, const AppContent& addedConentDataToUrl = {}, OnFinish onFinish = {});
  void OpenGameInStore(const LibraryGame* game, bool showParentalGate, OnFinish onFinish = {});

 private:
  struct Locale {
    std::string languageCode, countryCode;
  };

  void OnInstanceCreated() override;
  void OnFirstFrame() override;
  void OnAndroidChangedSavingFilesAppsPackage();
  void LoadCachedOrDefaultData();
  void SetData(LibraryData data, bool ignoreTimers);

  Engine::Routine DownloadEverythingIfNeeded();
  Engine::Routine DownloadJson();
  void OnReply(const std::string& replyText, const Locale& requested);
  void AcceptJson(const std::string& libraryJson, const Locale& requested);

  // In Prefetch.cpp.
  void AddPackagedTextures() const;
  void DownloadGamesTexturesIfNeeded();
  void DownloadTexture(const std::string& url);
  void UpdateRemoteTexturesGC();

  /// None when the catalogue does not say how to recognise the game.
  std::optional<bool> AskWhetherInstalled(int gameId) const;
  void ClearInstalledGamesCaches();
  void LaunchOnAndroid(const LibraryGame& game, const AppContent& content, const OnFinish& onFinish);

  LibraryData _currentData;
  bool _hasData = false;
  bool _isReady = false;
  bool _isGameInReview = true;
  bool _shouldSendAnalyticsEvents = false;

  bool _isDownloadEverythingInProgress = false;
  double _lastDownloadEverythingCallTime = 0;
  int _textureDownloadsInProgressCount = 0;
  int _textureDownloadsFailureCount = 0;
  RemoteTexturesGC::TextureNames _requiredTextureNames;

  std::unordered_map<int, bool> _cachedIsGameInstalled, _cachedIsGameBundleInstalled;
  std::optional<std::vector<int>> _cachedInstalledGames;
};

}  // namespace OrvikCore::Library
