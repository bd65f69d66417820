/*
 * Reorders text from reading order into the order in which it is drawn from left to right.
 * GetRTLText finds the paragraph's direction, swaps marked tags for placeholders, aligns, breaks
 * lines, reorders each line with AppendReordered and puts the tags back. The direction, the tag
 * mode and the last letter's direction are static and shared by these steps, so one text must be
 * finished before the next is begun.
 */
#include "shell/localization/rtl/RTLUtils.h"

#include <algorithm>

#include "engine/ui/text/Text.h"
#include "engine/ui/text/Unicode.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/rtl/ProtectedTags.h"

namespace OrvikCore {
namespace {

/// Each opening bracket stands at an even place, followed by its partner.
constexpr std::u32string_view BRACKETS = U"()<>[]{}";
constexpr std::u32string_view NUMBERS = U"0123456789²³¹˚⁰⁴⁵⁶⁷⁸⁹₀₁₂₃₄₅₆₇₈₉";

bool IsRightToLeft(char32_t c) {
  return (c >= 0x0590 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsNumber(char32_t character) { return NUMBERS.find(character) != std::u32string_view::npos; }

char32_t MirrorBracket(char32_t character) {
  const size_t place = BRACKETS.find(character);
  // Flipping the lowest bit leads to the partner: "(" at 0 gives 1, and ">" at 3 gives 2.
  return place == std::u32string_view::npos ? character : BRACKETS[place ^ 1];
}

/// Cuts after each separator, which stays with its piece.
std::vector<std::u32string_view> CutAfter(std::u32string_view text, char32_t separator) {
  std::vector<std::u32string_view> pieces;
  while (!text.empty()) {
    // Without a separator, find returns npos, which min limits to the last place, so the rest
    // becomes the final piece: "ab cd" gives "ab " and "cd". The pieces are views, so the text
    // must outlive them unchanged.
    pieces.push_back(text.substr(0, std::min(text.find(separator), text.size() - 1) + 1));
    text.remove_prefix(pieces.back().size());
  }
  return pieces;
}

/// A best-fit text finds its own lines, but would put those of a reversed text in the wrong order.
bool BreaksOwnLines(const Engine::Text& text) { return text.IsBestFit() && !LocalizationManager::IsRightToLeft(); }

}  // namespace

void RTLUtils::RTLData::Describe(Engine::Fields& fields) {
  fields("lines", lines);
  fields("removeLines", removeLines);
  fields("align", align);
  fields("forceRTL", forceRTL);
  fields("forceLTR", forceLTR);
  fields("fixedLineSize", fixedLineSize);
  fields("fixedFontSize", fixedFontSize);
}

RTLUtils::CharType RTLUtils::GetCharType(char32_t character) {
  if (IsRightToLeft(character)) return CharType::RTL;
  return Engine::Unicode::IsLetter(character) ? CharType::LTR : CharType::Undecided;
}

bool RTLUtils::IsBrackets(char32_t character) { return BRACKETS.find(character) != std::u32string_view::npos; }

// Digits, blanks and signs are passed over, and a text without any letter counts as left to right.
bool RTLUtils::Anchor(std::u32string_view text) {
  for (const char32_t character : text) {
    if (const CharType type = GetCharType(character); type != CharType::Undecided) return type == CharType::LTR;
  }
  return true;
}

void RTLUtils::FixAlignment(Engine::Graphic* textObj, bool ltrAnchor) {
  auto* label = dynamic_cast<Engine::Text*>(textObj);
  if (!label) return;
  const float wrongSide = ltrAnchor ? 1 : 0;
  // Only the opposite side is mirrored, so a centred text matches neither value and a second call
  // changes nothing.
  if (Engine::SpareRoomShare(label->Alignment()).x == wrongSide)
    label->SetAlignment(Engine::Mirrored(label->Alignment()));
}

void RTLUtils::SetRTLText(const std::string& text, const RTLData& rtlData, Engine::Graphic* textObj) {
  if (auto* label = dynamic_cast<Engine::Text*>(textObj)) label->SetText(GetRTLText(text, rtlData, label));
}

std::string RTLUtils::GetRTLText(const std::string& text, const RTLData& rtlData, Engine::Graphic* textObj) {
  // Calling front and back below needs at least one character.
  if (text.empty()) return "";

  std::u32string characters = Engine::Unicode::Decode(text);
  // If both directions are forced, forceRTL wins.
  _ltrAnchor = !rtlData.forceRTL && (rtlData.forceLTR || Anchor(characters));
  _mod = text.front() == '~' && text.back() == '~';
  const ProtectedTags tags(characters);

  if (rtlData.align) FixAlignment(textObj, _ltrAnchor);
  const auto* label = dynamic_cast<Engine::Text*>(textObj);
  // Lines are broken while the text is still in reading order. Wrapped after a right-to-left
  // reordering, the first line would hold the end of the text.
  if (rtlData.lines && label && !BreaksOwnLines(*label)) {
    characters = MakeLines(characters, *label, rtlData.fixedLineSize, rtlData.fixedFontSize);
  } else if (!rtlData.lines && rtlData.removeLines && textObj) {
    std::ranges::replace(characters, U'\n', U' ');
  }

  std::u32string reordered;
  for (const std::u32string_view line : CutAfter(characters, U'\n')) {
    // The break is kept out of the reordering, or a right-to-left line would start with it.
    const bool hasBreak = line.ends_with(U'\n');
    AppendReordered(line.substr(0, line.size() - hasBreak), reordered);
    if (hasBreak) reordered += U'\n';
  }
  // In a right-to-left paragraph the closing placeholder comes out before the opening one, so each
  // pair has to swap its tags.
  return Engine::Unicode::Encode(tags.Restore(reordered, !_ltrAnchor));
}

std::u32string RTLUtils::MakeLines(const std::u32string& text, const Engine::Text& textObj, int fixedSize,
                                   float fixedFontSize) {
  const float maxWidth = fixedSize >= 0 ? fixedSize : textObj.GetNode().Size().x + fixedSize + 1;
  if (maxWidth == 0) return text;
  const float fontSize = fixedFontSize > 0 ? std::trunc(fixedFontSize) : textObj.FontSize();

  std::u32string result;
  float width = 0;
  for (const std::u32string_view word : CutAfter(text, U' ')) {
    const float startWidth = width;
    for (const char32_t character : word) {
      if (character != U'\n') {
        width += textObj.GetFont().GetAdvance(character, fontSize, textObj.GetFontStyle());
        continue;
      }
      // The word is added only after this loop, so the break lands before the whole word.
      if (width > maxWidth) result += U'\n';
      width = 0;
    }
    if (width > maxWidth) {
      if (!result.empty()) result += U'\n';
      // The word moves to the new line and only its own width counts there: with a limit of 100,
      // 80 in use and a word of 30, the new line starts at 30. A first word that is too wide gets
      // no break before it.
      width -= startWidth;
    }
    result += word;
  }
  return result;
}

// Walks the line from the paragraph's reading end that is drawn first, left for left to right and
// the last character otherwise. With capitals as right-to-left letters, "ab CD ef" becomes "ab DC
// ef", and "AB cd" in a right-to-left paragraph becomes "cd BA".
void RTLUtils::AppendReordered(std::u32string_view line, std::u32string& result) {
  // The run that goes against the paragraph's direction, which comes out turned round.
  std::u32string reverseLetters;
  const auto emitRun = [&] {
    result.append(reverseLetters.rbegin(), reverseLetters.rend());
    reverseLetters.clear();
  };

  const int length = static_cast<int>(line.size());
  const int step = _ltrAnchor ? 1 : -1;
  for (int i = _ltrAnchor ? 0 : length - 1; i >= 0 && i < length; i += step) {
    // Brackets follow the paragraph, so walking backwards would leave them facing outwards: "(AB)"
    // has to come out as "(BA)".
    const char32_t character = _ltrAnchor ? line[i] : MirrorBracket(line[i]);
    _currentLetterLtr = !IsRTL(i, line, step);
    if (_currentLetterLtr == _ltrAnchor) {
      emitRun();
      result += character;
    } else {
      reverseLetters += character;
    }
  }
  emitRun();
}

bool RTLUtils::IsRTL(int index, std::u32string_view line, int step) {
  const int length = static_cast<int>(line.size());
  // A blank or a sign follows the paragraph, unless the letters on both sides of it run the other way.
  for (; index >= 0 && index < length; index += step) {
    const char32_t character = line[index];
    if (const CharType type = GetCharType(character); type != CharType::Undecided) return type == CharType::RTL;
    // Numbers run left to right in either paragraph, so "AB 12" becomes "12 BA" and not "21 BA".
    if (IsNumber(character) || (_mod && ProtectedTags::IsPlaceholder(character))) return false;
    // The last letter's direction is still that of the character before, as AppendReordered
    // assigns it from this result. If that one followed the paragraph, there is no need to look
    // further.
    if (IsBrackets(character) || index == length - 1 || _currentLetterLtr == _ltrAnchor) break;
  }
  return !_ltrAnchor;
}

}  // namespace OrvikCore
