#pragma once

#include <string>

#include "cloud/protocol/UserErrorType.h"

// What the parent is told when an account operation fails.
namespace OrvikCore::ErrorMessages {

inline constexpr const char* UNKNOWN = "Unknown Error";

std::string ForSignIn(OrvikCloud::UserErrorType error);
std::string ForSignUp(OrvikCloud::UserErrorType error);
std::string ForPasswordReset(OrvikCloud::UserErrorType error);

}  // namespace OrvikCore::ErrorMessages
