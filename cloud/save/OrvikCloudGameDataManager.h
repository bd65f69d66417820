#pragma once

#include <functional>
#include <string>

#include "cloud/identity/User.h"
#include "engine/scene/Component.h"

namespace OrvikCore::OrvikCloud {

/// Keeps a copy of a game's data, one JSON text, in the user's account, and fetches it after a sign-in. A transfer
/// that fails stays pending, across restarts too, until a resume. It is idle until the game calls `Init`.
class OrvikCloudGameDataManager final : public Engine::Component {
 public:
  /// Receives whether the transfer succeeded.
  using OnFinish = std::function<void(bool)>;

  struct Keys {
    static constexpr const char* SHOULD_SEND = "orvikcore_orvikcloud_should_send_game_data";
    static constexpr const char* SHOULD_GET = "orvikcore_orvikcloud_should_get_game_data";
    static constexpr const char* DID_CHECK = "orvikcore_orvikcloud_did_check_for_game_data";
  };

  static void Init(std::function<std::string()> gameDataGetter, std::function<void(const std::string&)> gameDataSetter);
  static bool IsInitialized(bool logErroIfFalse);

  bool IsCloudActionInProgress() const { return _isSendingGameDataInProgress || _isGettingGameDataInProgress; }
  /// Waits its turn when another transfer is running.
  void SendGameData(OnFinish onFinish = {});
  /// Fails when another transfer is running.
  void GetGameData(OnFinish onFinish = {});
  void OnGameResume();

 private:
  void OnCreate() override;
  void OnSync(User::SyncType syncType);
  Engine::Routine Upload(OnFinish onFinish);
  void SendIfPending();

  static inline std::function<std::string()> _gameDataGetter;
  static inline std::function<void(const std::string&)> _gameDataSetter;
  bool _isSendingGameDataInProgress = false;
  bool _isGettingGameDataInProgress = false;
  /// Newer data than the running upload holds is still to be sent, so its success leaves the upload pending.
  bool _hasUploadGivenUp = false;
};

}  // namespace OrvikCore::OrvikCloud
