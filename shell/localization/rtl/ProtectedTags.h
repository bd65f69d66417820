#pragma once

#include <map>
#include <optional>
#include <string>

namespace OrvikCore {

/// The marked rich-text tags ("~<b>~") of one text. While the text is reordered each stands in it as one placeholder
/// character, so that it cannot be torn apart.
class ProtectedTags final {
 public:
  static bool IsPlaceholder(char32_t character) {
    return character >= FIRST_OPENING_CODE && character <= LAST_PLACEHOLDER;
  }

  /// Replaces the marked tags in `text`. A marker that is never closed, or one tag too many, stays plain text.
  explicit ProtectedTags(std::u32string& text);

  /// Puts the tags back. `turnedAround` says that the reordering made each pair change places.
  std::u32string Restore(const std::u32string& text, bool turnedAround) const;

 private:
  static constexpr char32_t FIRST_OPENING_CODE = 0x0E;
  /// A closing tag's code lies this far above its opening tag's.
  static constexpr char32_t MAX_OPENING_TAGS = 8;
  static constexpr char32_t FIRST_CLOSING_CODE = FIRST_OPENING_CODE + MAX_OPENING_TAGS;
  static constexpr char32_t LAST_PLACEHOLDER = 0x1F;

  std::optional<char32_t> ChooseCode(const std::u32string& tag) const;

  std::map<char32_t, std::u32string> _tags;
};

}  // namespace OrvikCore
