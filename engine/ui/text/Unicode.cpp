/*
 * Answers questions about text with ICU. The engine counts code points while ICU's boundary and
 * direction functions count UTF-16 units, so those texts are converted by `Utf16` and the results
 * are mapped back through its table. Boundary searches share one breaker for each kind, opened at
 * first use, and so must not run on two threads at once.
 */
#include "engine/ui/text/Unicode.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <stdexcept>

namespace Engine::Unicode {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// A text as ICU takes it.
struct Utf16 {
  explicit Utf16(std::u32string_view text) {
    for (size_t index = 0; index < text.size(); ++index) {
      if (U_IS_BMP(text[index])) {
        units += static_cast<char16_t>(text[index]);
      } else {
        units += {U16_LEAD(text[index]), U16_TRAIL(text[index])};
      }
      // Gives the one or two units just added this character's index. The letter a, U+1F600 and b
      // become 0, 1, 1, 2, and the end adds 3.
      characterOfUnit.resize(units.size(), index);
    }
    characterOfUnit.push_back(text.size());
  }
  int32_t Length() const { return static_cast<int32_t>(units.size()); }

  std::u16string units;
  /// With one more for the text's end.
  std::vector<size_t> characterOfUnit;
};

icu::LocalUBreakIteratorPointer OpenBreaker(UBreakIteratorType type) {
  UErrorCode status = U_ZERO_ERROR;
  icu::LocalUBreakIteratorPointer breaker(ubrk_open(type, "en", nullptr, 0, &status));
  if (U_FAILURE(status)) throw std::runtime_error(std::string("No text boundary rules: ") + u_errorName(status));
  return breaker;
}

/// One flag for each character and one for the text's end: whether the breaker finds a boundary before it.
std::vector<bool> FindBoundaries(UBreakIterator* breaker, std::u32string_view text) {
  const Utf16 utf16(text);
  std::vector<bool> boundaries(text.size() + 1);
  UErrorCode status = U_ZERO_ERROR;
  // ICU keeps a pointer to the units instead of copying them, so `utf16` has to live until the
  // loop is done.
  ubrk_setText(breaker, utf16.units.data(), utf16.Length(), &status);
  for (int32_t unit = ubrk_first(breaker); unit != UBRK_DONE; unit = ubrk_next(breaker)) {
    boundaries[utf16.characterOfUnit[unit]] = true;
  }
  return boundaries;
}

std::vector<bool> FindCaretStops(std::u32string_view text) {
  static const auto breaker = OpenBreaker(UBRK_CHARACTER);
  return FindBoundaries(breaker.getAlias(), text);
}

}  // namespace

std::u32string Decode(std::string_view utf8) {
  std::u32string characters;
  const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
  const auto length = static_cast<int32_t>(utf8.size());
  for (int32_t offset = 0; offset < length;) {
    UChar32 character = 0;
    // Moves `offset` on by at least one byte even for broken input, so the loop ends.
    U8_NEXT_OR_FFFD(bytes, offset, length, character);
    characters += static_cast<char32_t>(character);
  }
  return characters;
}

std::string Encode(std::u32string_view characters) {
  // Room for the longest encoding of each character, because the append macro below checks
  // nothing. The unused rest is cut off at the end.
  std::string utf8(characters.size() * U8_MAX_LENGTH, '\0');
  size_t length = 0;
  for (char32_t character : characters) {
    // Surrogates and values beyond Unicode's range have no valid UTF-8 form.
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) character = REPLACEMENT;
    U8_APPEND_UNSAFE(utf8, length, character);
  }
  utf8.resize(length);
  return utf8;
}

bool IsLetter(char32_t character) { return u_isalpha(static_cast<UChar32>(character)); }

bool IsWhiteSpace(char32_t character) { return u_isUWhiteSpace(static_cast<UChar32>(character)); }

bool IsControl(char32_t character) { return u_charType(static_cast<UChar32>(character)) == U_CONTROL_CHAR; }

std::vector<bool> FindLineStarts(std::u32string_view text) {
  static const auto breaker = OpenBreaker(UBRK_LINE);
  return FindBoundaries(breaker.getAlias(), text);
}

// Text without any letter of a definite direction, such as digits alone or an empty text, counts
// as left to right.
bool StartsRightToLeft(std::u32string_view text) {
  const Utf16 utf16(text);
  return ubidi_getBaseDirection(utf16.units.data(), utf16.Length()) == UBIDI_RTL;
}

std::vector<uint8_t> FindDirectionLevels(std::u32string_view text) {
  const Utf16 utf16(text);
  const icu::LocalUBiDiPointer bidi(ubidi_open());
  UErrorCode status = U_ZERO_ERROR;
  // The bool serves as the base level: 1 for right to left, 0 otherwise. It applies to all
  // paragraphs of the text.
  ubidi_setPara(bidi.getAlias(), utf16.units.data(), utf16.Length(), StartsRightToLeft(text), nullptr, &status);
  if (U_FAILURE(status) || ubidi_getDirection(bidi.getAlias()) == UBIDI_LTR) return {};

  std::vector<uint8_t> levels(text.size());
  for (int32_t unit = 0; unit < utf16.Length(); ++unit) {
    // Both units of a surrogate pair have the same level, so writing it twice changes nothing.
    levels[utf16.characterOfUnit[unit]] = ubidi_getLevelAt(bidi.getAlias(), unit);
  }
  return levels;
}

// Levels 0, 1, 1 give 0, 2, 1: the right-to-left pair is swapped.
std::vector<int32_t> VisualOrder(std::span<const uint8_t> levels) {
  std::vector<int32_t> order(levels.size());
  ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), order.data());
  return order;
}

char32_t Mirror(char32_t character) { return static_cast<char32_t>(u_charMirror(static_cast<UChar32>(character))); }

// Steps back at least one character unless already at 0. For e, U+0301 and x the stops are 0, 2
// and 3, so index 2 leads to 0.
size_t PreviousCaretStop(std::u32string_view text, size_t index) {
  const std::vector<bool> stops = FindCaretStops(text);
  index = std::min(index, text.size());
  while (index > 0 && !stops[--index]) {
  }
  return index;
}

// The mirror image of `PreviousCaretStop`: in the same example 0 leads to 2. At or past the end it
// returns the text's length.
size_t NextCaretStop(std::u32string_view text, size_t index) {
  const std::vector<bool> stops = FindCaretStops(text);
  index = std::min(index, text.size());
  while (index < text.size() && !stops[++index]) {
  }
  return index;
}

}  // namespace Engine::Unicode
