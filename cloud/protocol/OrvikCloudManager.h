#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cloud/protocol/EnvType.h"
#include "cloud/protocol/Responses.h"
#include "cloud/protocol/ServiceAccess.h"
#include "cloud/protocol/Versions.h"
#include "engine/scene/Singleton.h"

namespace OrvikCore::OrvikCloud {

class OrvikCloudGameDataManager;

/// The only way to the cloud service. Every operation answers its callback exactly once, possibly before it returns
/// and possibly long after its caller is gone, so a callback holds what it touches by `Engine::Ref`.
class OrvikCloudManager final : public Engine::Singleton<OrvikCloudManager> {
 public:
  template <class Reply>
  using OnReply = std::function<void(const Reply&)>;

  /// The defaults are those of every operation that a user makes.
  struct SendOptions {
    /// None signs with the stored passphrase of the user.
    std::optional<std::string> jwtPassphrase;
    bool useExistingDeviceToken = true;
    bool useExistingUserToken = true;
    bool shouldLog = true;
  };

  EnvType Env() const { return _env; }
  /// None unless the game keeps its data in the cloud.
  OrvikCloudGameDataManager* GameDataManager() const;
  void OnGameResume();

  // The protocol.

  /// The service's base address; empty when the game is played without one.
  std::string GetHost() const { return _access.address; }
  /// Adds the app's fields to the object `data`, signs and posts it. A refused or failed request answers an empty text.
  void SendOperation(const std::string& op, Engine::Json data, OnReply<std::string> onResponse,
                     const SendOptions& options);
  /// Analytics events do not count.
  bool IsSomeOperationInProgress() const { return _countOfOperationsInProgress > 0; }

  // The operations, in Operations.cpp. A success changes the identity before the callback hears of it.

  void CreateNewDeviceAndUseIt(OnReply<RegisterDeviceResponse> onResponse);
  void CreateNewUserAndUseIt(OnReply<SignupAnonResponse> onResponse);
  void RegisterInstall(OnReply<RegisteInstallResponse> onResponse);
  void Login(const std::string& email, const std::string& password, OnReply<LoginResponse> onResponse);
  void SignupLink(const std::string& email, const std::string& password, OnReply<SignupLinkResponse> onResponse);
  void SendResetPasswordLink(const std::string& email, OnReply<SendResetPasswordLinkResponse> onResponse);
  void SendManageDevicesEmail(OnReply<Response> onResponse);
  void SendFeedbackEmail(const std::string& name, const std::string& email, const std::string& message,
                         OnReply<Response> onResponse);
  void SendContactUsEmail(const std::string& name, const std::string& email, const std::string& topic,
                          const std::string& message, OnReply<Response> onResponse);
  void SubscribeToNewsletter(const std::string& email, OnReply<Response> onResponse);
  void SetGameData(const std::string& gameDataJson, OnReply<Response> onResponse);
  void GetGameData(OnReply<GetGameDataResponse> onResponse);

  // The gate for what a parent's button starts, in UserActions.cpp.

  /// Runs the action once the client is idle and has an identity, behind the click blocker when that takes time. It
  /// gives up with a message after three seconds, and silently when the action's owner is gone.
  void TryPerformUserAction(Engine::Callback<> action);
  bool CanUserPerformOperations() const;

 private:
  void OnInstanceCreated() override;
  void OnFirstFrame() override { OnGameResume(); }

  static std::string GetJwtData(Engine::Json& data, const std::optional<std::string>& jwtPassphrase,
                                bool shouldAddDeviceToken, bool shouldAddUserToken);
  static Engine::Routine SendRequest(std::string url, std::string jwtData, OnReply<std::string> onResponse);

  SendOptions SignedByDevice() const;

  void TryPerformUserActionImplement(Engine::Callback<> action);
  void PerformWhen(std::function<bool()> condition, Engine::Callback<> action);
  static void ShowServerIsBusyMessage();

  EnvType _env = EnvType::Prod;
  ServiceAccess _access;
  Engine::Ref<OrvikCloudGameDataManager> _gameDataManager;
  int _countOfOperationsInProgress = 0;
};

}  // namespace OrvikCore::OrvikCloud
