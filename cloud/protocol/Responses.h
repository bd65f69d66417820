#pragma once

#include "cloud/protocol/Response.h"
#include "cloud/protocol/UserErrorType.h"

// The replies of the operations that answer with more than the envelope.
namespace OrvikCore::OrvikCloud {

struct RegisterDeviceResponse final : Response {
  explicit RegisterDeviceResponse(const std::string& responseText);

  std::string deviceToken;
};

struct SignupAnonResponse final : Response {
  explicit SignupAnonResponse(const std::string& responseText);

  std::string userToken;
  std::string jwtPassphrase;
};

struct RegisteInstallResponse final : Response {
  explicit RegisteInstallResponse(const std::string& responseText);

  bool isDuplicateInstall = false;
};

struct UserStatusResponse : Response {
  int totalDevicesCount = 0;
  int activeDevicesCount = 0;

 protected:
  explicit UserStatusResponse(ClassName className) : Response(className) {}
  UserStatusResponse(ClassName className, const std::string& responseText);
};

/// `Ok` only when it brings both credentials.
struct LoginResponse final : UserStatusResponse {
  LoginResponse();
  explicit LoginResponse(const std::string& responseText);

  std::string userToken;
  std::string userJwtPassphrase;
  UserErrorType userErrorType = UserErrorType::None;
};

struct SignupLinkResponse final : Response {
  SignupLinkResponse();
  explicit SignupLinkResponse(const std::string& responseText);

  UserErrorType userErrorType = UserErrorType::None;
};

struct SendResetPasswordLinkResponse final : Response {
  SendResetPasswordLinkResponse();
  explicit SendResetPasswordLinkResponse(const std::string& responseText);

  /// The service gave no readable answer, or said that it could not send the mail.
  bool DidMailFail() const;

  UserErrorType userErrorType = UserErrorType::None;
};

struct GetGameDataResponse final : Response {
  explicit GetGameDataResponse(const std::string& responseText);

  std::string gameDataJson;
  bool hasData = false;
};

}  // namespace OrvikCore::OrvikCloud
