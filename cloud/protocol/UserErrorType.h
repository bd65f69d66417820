#pragma once

namespace OrvikCore::OrvikCloud {

/// Why an account operation failed, whether on the device or at the service.
enum class UserErrorType {
  None,
  Unknown,
  UnknownPleaseContactSupport,
  InvalidEmail,
  InvalidPassword,
  InvalidEmailOrPassword,
  EmailAlreadyExists,
  PasswordTooShort,
  AlreadySignedUp,
  DeviceNotRegistered,
  UserNotFound,
  TooManyAttempts,
};

}  // namespace OrvikCore::OrvikCloud
