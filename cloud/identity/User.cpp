/*
 * Keeps the identity of device and user in the keychain and obtains what is missing. InitIfNeeded
 * starts a loop that sends one request at a time, for the device, then the user, then the install,
 * and each reply starts the next pass until nothing is missing or the limit is reached. Login,
 * sign-up and logout rewrite the stored values, and OnSyncAction tells listeners once a login, a
 * link or an init run has ended. The Can...WithInfo methods check input beforehand and send
 * nothing.
 */
#include "cloud/identity/User.h"

#include "cloud/identity/Blank.h"
#include "cloud/protocol/OrvikCloudManager.h"
#include "device/Phone.h"
#include "engine/net/Crypto.h"
#include "engine/ui/text/Unicode.h"
#include "framework/keychain/AndroidKeycainManager.h"
#include "framework/keychain/KeychainManager.h"
#include "framework/utils/Chance.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Platform.h"
#include "framework/utils/Texts.h"
#include "framework/utils/Timers.h"

namespace OrvikCore::OrvikCloud {
namespace {

using enum UserErrorType;

// A new device needs three requests if all succeed, and the fourth pass finds nothing missing. The
// rest of the limit is room for repeats after failures.
constexpr int MAX_REQUESTS_IN_A_RUN = 5;
constexpr float KEYCHAIN_CHECK_INTERVAL = 0.3f;
constexpr int SALT_HALF_LENGTH = 10;
constexpr const char* TRUE = "1";

/// A random (version 4) GUID.
std::string NewGuid() {
  std::string bytes = Engine::Crypto::RandomBytes(16);
  // Byte 6 gets the version 4 in its upper half, so 0xAB becomes 0x4B. Byte 8 gets the top bits
  // 10, so 0xFF becomes 0xBF.
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
  std::string guid = Engine::Crypto::ToHex(bytes);
  // The positions count the hyphens already inserted, so they must stay in ascending order. The 32
  // digits end up as 36 characters in groups of 8, 4, 4, 4 and 12.
  for (const size_t position : {8, 13, 18, 23}) guid.insert(position, 1, '-');
  return guid;
}

/// What stands between the first separator and the next, when neither that nor what comes before is blank.
std::optional<std::string> SecondPiece(const std::string& text, char separator) {
  const size_t first = text.find(separator);
  if (first == std::string::npos) return std::nullopt;
  std::string second = text.substr(first + 1);
  // Without a second separator, find returns npos and the whole rest is kept. "a.b.c" split at '.'
  // gives "b", and so does "a.b".
  second = second.substr(0, second.find(separator));
  if (IsBlank(text.substr(0, first)) || IsBlank(second)) return std::nullopt;
  return second;
}

// The order decides which error the user sees when several apply. Both login and sign-up rely on
// it, and both are refused to a user who is already signed in.
UserErrorType CheckLogin(const std::string& email, const std::string& password) {
  if (email.empty()) return InvalidEmail;
  if (password.empty()) return InvalidPassword;
  if (!User::HasDeviceToken()) return DeviceNotRegistered;
  if (User::IsSignedUser()) return AlreadySignedUp;
  return User::IsValidEmail(email) ? None : InvalidEmail;
}

UserErrorType CheckPasswordReset(const std::string& email) {
  if (email.empty()) return InvalidEmail;
  if (!User::HasDeviceToken()) return DeviceNotRegistered;
  if (!User::HasUserToken()) return UserNotFound;
  if (User::IsSignedUser()) return AlreadySignedUp;
  return User::IsValidEmail(email) ? None : InvalidEmail;
}

}  // namespace

void User::InitIfNeeded() {
  // One run at a time: a second call during a run does nothing, as the running loop looks at the
  // keychain afresh on each pass.
  if (_isInitInProgress) return;
  _isInitInProgress = true;
  OnInitLoop();
}

void User::OnInitLoop() {
  // Waiting for the keychain sends nothing and does not count towards the limit.
  if (!IsKeychainReady()) {
    Utils::SetTimer(AndroidKeycainManager::Instance, KEYCHAIN_CHECK_INTERVAL, OnInitLoop);
    return;
  }
  if (_initSafeCounter >= MAX_REQUESTS_IN_A_RUN) {
    Utils::SystemLogError("_initSafeCounter reached max value!");
  } else {
    ++_initSafeCounter;
    // The reply to the request calls this method again, so the run is still in progress when it
    // returns here.
    if (SendFirstMissingRequest()) return;
  }
  // Cleared before the listeners are told, since CanUseCloud is false during a run. Init is also
  // announced when the limit was reached, so it does not prove that every token is there.
  _isInitInProgress = false;
  _initSafeCounter = 0;
  OnSyncAction(SyncType::Init);
}

// The order is fixed by what each step needs: the install key is made from the device token. The
// next pass follows whatever the reply says, so a failed request is simply found missing again.
bool User::SendFirstMissingRequest() {
  const auto nextPass = [](const Response&) { OnInitLoop(); };
  if (!HasDeviceToken()) {
    OrvikCloudManager::Instance->CreateNewDeviceAndUseIt(nextPass);
  } else if (!HasUserToken() || !HasUserJwtPassPhrase()) {
    OrvikCloudManager::Instance->CreateNewUserAndUseIt(nextPass);
  } else if (!IsInstallRegistered()) {
    OrvikCloudManager::Instance->RegisterInstall(nextPass);
  } else {
    return false;
  }
  return true;
}

// The registration of the install is not required here.
bool User::CanUseCloud() {
  return IsKeychainReady() && !_isInitInProgress && HasUserJwtPassPhrase() && HasUserToken() && HasDeviceToken();
}

bool User::IsKeychainReady() {
  return !Utils::IsAndroid() || (AndroidKeycainManager::Instance && AndroidKeycainManager::Instance->IsReady());
}

std::string User::GetDeviceToken() { return KeychainManager::GetString(Keys::DEVICE_TOKEN); }
std::string User::GetUserToken() { return KeychainManager::GetString(Keys::USER_TOKEN); }
std::string User::GetUserJwtPassphrase() { return KeychainManager::GetString(Keys::USER_JWT_PASSPHRASE); }
bool User::IsAnonUser() { return KeychainManager::GetString(Keys::USER_SIGN_STATE) == UserSignState::ANON; }
bool User::IsSignedUser() { return KeychainManager::GetString(Keys::USER_SIGN_STATE) == UserSignState::SIGNED; }
int User::GetTotalDevicesCount() { return KeychainManager::GetInt(Keys::TOTAL_DEVICES_COUNT); }

bool User::IsInstallRegistered() {
  const std::string key = GetRegisterInstallKey();
  return !key.empty() && KeychainManager::GetString(key) == TRUE;
}

// The key depends on the device token and the package id, so a new token makes the install count
// as unregistered. Without a token it is empty, which IsInstallRegistered and OnRegisteredInstall
// both check.
std::string User::GetRegisterInstallKey() {
  if (!HasDeviceToken()) return "";
  return "is_installed_" +
         Utils::CalculateSHA1(GetDeviceToken() + "_" + Device::Phone::Current().GetAppInfo().packageId);
}

// The salt is made once and stored, so later results share their beginning and differ in the GUID
// at the end.
std::string User::GetUserUUID() {
  std::string salt = KeychainManager::GetString(Keys::DEVICE_TOEKN_SALT);
  if (salt.empty()) {
    salt = Utils::GenerateRandomString(SALT_HALF_LENGTH) + "-";
    salt += Utils::GenerateRandomString(SALT_HALF_LENGTH);
    KeychainManager::SetString(Keys::DEVICE_TOEKN_SALT, salt);
  }
  return salt + "-" + NewGuid();
}

void User::SetDeviceToken(const std::string& deviceToken) {
  if (deviceToken.empty()) return Utils::SystemLogError("deviceToken is null or empty!");
  KeychainManager::SetString(Keys::DEVICE_TOKEN, deviceToken);
}

void User::OnRegisteredInstall() {
  if (const std::string key = GetRegisterInstallKey(); !key.empty()) KeychainManager::SetString(key, TRUE);
}

void User::SaveUserCredentials(const std::string& userToken, const std::string& userJwtPassphrase, bool isAnon) {
  Utils::SystemLog("SaveUserCredentials");
  // Both values are checked before the first write, so a token is not stored without its
  // passphrase.
  if (userToken.empty()) return Utils::SystemLogError("userToken is null or empty!");
  if (userJwtPassphrase.empty()) return Utils::SystemLogError("userJwtPassphrase is null or empty!");
  KeychainManager::SetString(Keys::USER_TOKEN, userToken);
  KeychainManager::SetString(Keys::USER_JWT_PASSPHRASE, userJwtPassphrase);
  KeychainManager::SetString(Keys::USER_SIGN_STATE, isAnon ? UserSignState::ANON : UserSignState::SIGNED);
}

void User::OnSignedUpAnon(const SignupAnonResponse& response) {
  SaveUserCredentials(response.userToken, response.jwtPassphrase, true);
  KeychainManager::SetInt(Keys::TOTAL_DEVICES_COUNT, 1);
  KeychainManager::SetInt(Keys::ACTIVE_DEVICES_COUNT, 1);
}

void User::OnLogin(const LoginResponse& response, const std::string& email) {
  KeychainManager::SetString(Keys::EMAIL, email);
  SaveUserCredentials(response.userToken, response.userJwtPassphrase, false);
  OnUserStatusReceived(response);
  // Comes last, so that listeners find the credentials and device counts already stored.
  OnSyncAction(SyncType::Login);
}

void User::OnUserStatusReceived(const UserStatusResponse& response) {
  KeychainManager::SetInt(Keys::TOTAL_DEVICES_COUNT, response.totalDevicesCount);
  KeychainManager::SetInt(Keys::ACTIVE_DEVICES_COUNT, response.activeDevicesCount);
  Utils::SystemLog("totalDevicesCount : {}\nactiveDevicesCount : {}\n", response.totalDevicesCount,
                   response.activeDevicesCount);
}

// Turns the present user into a signed one: the token and passphrase stay, and only the email and
// the sign state change.
void User::OnSignupLink(const std::string& email) {
  KeychainManager::SetString(Keys::EMAIL, email);
  KeychainManager::SetString(Keys::USER_SIGN_STATE, UserSignState::SIGNED);
  OnSyncAction(SyncType::Link);
}

// The device token, salt and install mark stay, so the init that follows normally has only a new
// user to create.
void User::Logout() {
  for (const char* key : {Keys::EMAIL, Keys::PASSWORD, Keys::USER_TOKEN, Keys::USER_JWT_PASSPHRASE,
                          Keys::USER_SIGN_STATE, Keys::TOTAL_DEVICES_COUNT, Keys::ACTIVE_DEVICES_COUNT}) {
    KeychainManager::DeleteKey(key);
  }
  InitIfNeeded();
}

bool User::CanLoginWithInfo(const std::string& email, const std::string& password, UserErrorType& userErrorType) {
  userErrorType = CheckLogin(email, password);
  return userErrorType == None;
}

bool User::CanSignUpLinkWithInfo(const std::string& email, const std::string& password, UserErrorType& userErrorType) {
  // Counts code points, not bytes, so four accented letters of two bytes each count as 4. A short
  // password is reported before any fault in the email.
  const bool isTooShort = Engine::Unicode::Decode(password).size() < MINIMUM_PASSWORD_LENGTH;
  userErrorType = isTooShort ? PasswordTooShort : CheckLogin(email, password);
  return userErrorType == None;
}

bool User::CanSendResetPasswordLinkWithInfo(const std::string& email, UserErrorType& userErrorType) {
  userErrorType = CheckPasswordReset(email);
  return userErrorType == None;
}

// The domain must itself have a non-blank piece on each side of its first dot: "b.c" passes, "b"
// and ".c" do not.
bool User::IsValidEmail(const std::string& email) {
  const auto domain = SecondPiece(email, '@');
  return domain && SecondPiece(*domain, '.');
}

}  // namespace OrvikCore::OrvikCloud
