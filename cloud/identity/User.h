#pragma once

#include <string>

#include "cloud/protocol/Responses.h"
#include "engine/core/Event.h"

namespace OrvikCore::OrvikCloud {

/// The app's identity towards the cloud service. It lives in the keychain, so the maker's other apps on the device are
/// the same device and the same user. The password is never kept.
class User final {
 public:
  enum class SyncType { Login = 2, Init = 3, Link = 4 };

  struct Keys {
    static constexpr const char* DEVICE_TOKEN = "device_token";
    static constexpr const char* USER_TOKEN = "user_token";
    static constexpr const char* USER_JWT_PASSPHRASE = "user_jwt_passphrase";
    static constexpr const char* USER_SIGN_STATE = "user_sign_state";
    static constexpr const char* DEVICE_TOEKN_SALT = "device_token_salt";
    static constexpr const char* EMAIL = "email";
    /// Only ever deleted.
    static constexpr const char* PASSWORD = "password";
    static constexpr const char* TOTAL_DEVICES_COUNT = "total_devices_count";
    static constexpr const char* ACTIVE_DEVICES_COUNT = "active_devices_count";
  };

  struct UserSignState {
    static constexpr const char* ANON = "1";
    static constexpr const char* SIGNED = "2";
  };

  static constexpr size_t MINIMUM_PASSWORD_LENGTH = 6;

  static inline Engine::Event<SyncType> OnSyncAction;

  User() = delete;

  /// Asks for whatever is missing (device, anonymous user, install), one request at a time, and then raises `Init`,
  /// also when it had to give up.
  static void InitIfNeeded();
  static bool IsInitInProgress() { return _isInitInProgress; }
  static void ForceSyncEvent(SyncType syncType) { OnSyncAction(syncType); }

  /// Whether operations can be signed as this user now.
  static bool CanUseCloud();
  /// False on Android until the shared store has been loaded; nothing read from it before then counts.
  static bool IsKeychainReady();

  static std::string GetDeviceToken();
  static std::string GetUserToken();
  static std::string GetUserJwtPassphrase();
  static bool HasDeviceToken() { return !GetDeviceToken().empty(); }
  static bool HasUserToken() { return !GetUserToken().empty(); }
  static bool HasUserJwtPassPhrase() { return !GetUserJwtPassphrase().empty(); }
  static bool IsInstallRegistered();
  /// Each of the maker's apps has its own. Empty without a device token.
  static std::string GetRegisterInstallKey();
  static bool IsAnonUser();
  static bool IsSignedUser();
  static int GetTotalDevicesCount();
  /// The device's salt and a fresh GUID.
  static std::string GetUserUUID();

  // What the replies change.

  static void SetDeviceToken(const std::string& deviceToken);
  static void OnRegisteredInstall();
  static void OnSignedUpAnon(const SignupAnonResponse& response);
  static void OnLogin(const LoginResponse& response, const std::string& email);
  static void OnSignupLink(const std::string& email);
  /// Forgets the user but not the device, and starts on a new anonymous user.
  static void Logout();

  // The checks made before a request.

  static bool CanLoginWithInfo(const std::string& email, const std::string& password, UserErrorType& userErrorType);
  static bool CanSignUpLinkWithInfo(const std::string& email, const std::string& password,
                                    UserErrorType& userErrorType);
  static bool CanSendResetPasswordLinkWithInfo(const std::string& email, UserErrorType& userErrorType);
  /// Only a rough look; the service has the last word.
  static bool IsValidEmail(const std::string& email);

 private:
  static void OnInitLoop();
  static bool SendFirstMissingRequest();
  static void SaveUserCredentials(const std::string& userToken, const std::string& userJwtPassphrase, bool isAnon);
  static void OnUserStatusReceived(const UserStatusResponse& response);

  static inline bool _isInitInProgress = false;
  static inline int _initSafeCounter = 0;
};

}  // namespace OrvikCore::OrvikCloud
