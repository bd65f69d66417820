#include "shell/localization/rtl/ProtectedTags.h"

#include <string_view>

namespace OrvikCore {
namespace {

constexpr char32_t MARKER = U'~';
constexpr std::u32string_view TAG_START = U"~<";

/// Whether `closing` ends `opening`: the two characters after "</" are the two after "<".
bool Closes(std::u32string_view closing, std::u32string_view opening) {
  constexpr size_t COMPARED = 2;
  return closing.starts_with(U"</") && closing.size() >= 2 + COMPARED &&
         closing.substr(2, COMPARED) == opening.substr(1, COMPARED);
}

void ReplaceAll(std::u32string& text, const std::u32string& marked, char32_t code) {
  for (size_t at = text.find(marked); at != std::u32string::npos; at = text.find(marked, at + 1)) {
    text.replace(at, marked.size(), 1, code);
  }
}

}  // namespace

ProtectedTags::ProtectedTags(std::u32string& text) {
  for (size_t start = text.find(TAG_START); start != std::u32string::npos; start = text.find(TAG_START, start + 1)) {
    const size_t end = text.find(MARKER, start + 1);
    if (end == std::u32string::npos) {
      return;
    }
    const std::u32string tag = text.substr(start + 1, end - start - 1);
    if (const auto code = ChooseCode(tag)) {
      ReplaceAll(text, MARKER + tag + MARKER, *code);
      _tags[*code] = tag;
    }
  }
}

std::optional<char32_t> ProtectedTags::ChooseCode(const std::u32string& tag) const {
  // Opening codes are handed out in rising order, so the first free one ends the search. A closing tag without a
  // partner takes it too, rather than another tag's place.
  for (char32_t code = FIRST_OPENING_CODE; code < FIRST_CLOSING_CODE; ++code) {
    const auto held = _tags.find(code);
    if (held == _tags.end()) {
      return code;
    }
    if (Closes(tag, held->second) && !_tags.contains(code + MAX_OPENING_TAGS)) {
      return code + MAX_OPENING_TAGS;
    }
  }
  return std::nullopt;
}

std::u32string ProtectedTags::Restore(const std::u32string& text, bool turnedAround) const {
  std::u32string restored;
  for (const char32_t character : text) {
    const auto own = _tags.find(character);
    if (own == _tags.end()) {
      restored += character;
      continue;
    }
    const auto partner =
        _tags.find(character < FIRST_CLOSING_CODE ? character + MAX_OPENING_TAGS : character - MAX_OPENING_TAGS);
    restored += (turnedAround && partner != _tags.end() ? partner : own)->second;
  }
  return restored;
}

}  // namespace OrvikCore
