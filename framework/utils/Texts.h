#pragma once

#include <string>
#include <string_view>

namespace OrvikCore::Utils {

/// 32 upper-case digits. A character outside ASCII counts as "?", as it does in the other apps that share these hashes.
std::string CalculateMD5Hash(std::string_view input);
/// 40 lower-case digits.
std::string CalculateSHA1(std::string_view input);

std::string ConvertStringToBase64String(std::string_view text);
/// Logs an error and gives the empty text for what is not Base64.
std::string ConvertBase64StringToString(std::string_view base64String);

/// "OnGameStart" becomes "on_game_start".
std::string ConvertCamelCaseToUnderscoreCase(std::string_view str);

/// Only tests that there is more than white space.
bool AssertIsValidUrl(std::string_view url, bool logErrorIfNotValid = true);

/// These three know ASCII only.
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace OrvikCore::Utils
