#include "framework/utils/Chance.h"

#include <string_view>

namespace OrvikCore::Utils {

std::string GenerateRandomString(int length, const RandomIndex& random) {
  constexpr std::string_view ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string text;
  for (int i = 0; i < length; ++i) text += ALPHABET[random(ALPHABET.size())];
  return text;
}

}  // namespace OrvikCore::Utils
