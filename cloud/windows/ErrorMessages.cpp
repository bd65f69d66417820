/*
 * Turns error types into the texts shown to the parent, with one function for each operation,
 * because the same error can need other words or none of its own.
 */
#include "cloud/windows/ErrorMessages.h"

#include "cloud/identity/User.h"

namespace OrvikCore::ErrorMessages {

using OrvikCloud::UserErrorType;
using enum UserErrorType;

std::string ForSignIn(UserErrorType error) {
  switch (error) {
    case InvalidEmail: return "Invalid Email";
    case InvalidPassword: return "Invalid Password";
    case InvalidEmailOrPassword: return "Invalid Email Or Password";
    default: return UNKNOWN;
  }
}

std::string ForSignUp(UserErrorType error) {
  switch (error) {
    case EmailAlreadyExists: return "Email Already Exists";
    case PasswordTooShort:
      return fmt::format("Password is too short (Minimum length required:{})",
                         OrvikCloud::User::MINIMUM_PASSWORD_LENGTH);
    // The errors shared with signing in keep one wording: `InvalidEmail` gives "Invalid Email"
    // here too, and what neither function lists ends as `UNKNOWN`.
    default: return ForSignIn(error);
  }
}

std::string ForPasswordReset(UserErrorType error) {
  switch (error) {
    case InvalidEmail: return "Invalid Email";
    case AlreadySignedUp:
    case DeviceNotRegistered:
    case UserNotFound: return "Unknown Error. Please try to restart the game";
    default: return UNKNOWN;
  }
}

}  // namespace OrvikCore::ErrorMessages
