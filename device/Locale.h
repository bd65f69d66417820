#pragma once

#include <string>
#include <string_view>

namespace Device {

/// The language and region chosen on the device. Any part may be empty.
struct Locale {
  /// Lower case, such as "he".
  std::string language;
  /// Such as "Hant".
  std::string script;
  /// Upper case, such as "IL".
  std::string country;

  /// Reads a language tag ("zh-Hant-TW") or a POSIX name ("he_IL.UTF-8"). "C" and "POSIX" name no language.
  static Locale Parse(std::string_view name);

  bool operator==(const Locale&) const = default;
};

}  // namespace Device
