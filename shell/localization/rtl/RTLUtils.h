#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace Engine {
class Graphic;
class Text;
}  // namespace Engine

namespace OrvikCore {

/// Puts a text into the order in which a left-to-right renderer shows it correctly. Letters are never reshaped.
///
/// A rich-text tag that is to survive is written between tildes: "~<b>~word~</b>~".
class RTLUtils final {
 public:
  struct RTLData {
    void Describe(Engine::Fields& fields);

    /// Break the text into lines by measured width before it is reordered.
    bool lines = true;
    /// When `lines` is off, turn each line break into a blank.
    bool removeLines = false;
    /// Align the text to the paragraph's direction.
    bool align = false;
    bool forceRTL = false;
    bool forceLTR = false;
    /// The line width. 0 breaks no lines; -1 is the width of the text's rectangle, -2 one less, and so on.
    int fixedLineSize = -1;
    /// The font size to measure with, when above 0.
    float fixedFontSize = -1;
  };

  enum class CharType { Undecided, LTR, RTL };

  /// Without `textObj` nothing is aligned and no lines are broken.
  static std::string GetRTLText(const std::string& text, const RTLData& rtlData, Engine::Graphic* textObj);
  static std::string GetRTLText(const std::string& text) { return GetRTLText(text, RTLData(), nullptr); }
  static void SetRTLText(const std::string& text, const RTLData& rtlData, Engine::Graphic* textObj);
  /// Aligns a text that is not centred to the left (true) or the right.
  static void Aligned(bool anchor, Engine::Graphic* textObj) { FixAlignment(textObj, anchor); }

  static CharType GetCharType(char32_t character);
  static bool IsBrackets(char32_t character);

 private:
  /// Whether the paragraph runs from left to right, as its first letter says.
  static bool Anchor(std::u32string_view text);
  static void FixAlignment(Engine::Graphic* textObj, bool ltrAnchor);
  static std::u32string MakeLines(const std::u32string& text, const Engine::Text& textObj, int fixedSize,
                                  float fixedFontSize);
  static void AppendReordered(std::u32string_view line, std::u32string& result);
  static bool IsRTL(int index, std::u32string_view line, int step);

  /// The direction of the paragraph at hand.
  static inline bool _ltrAnchor = true;
  /// Whether the last character passed on, in this text or an earlier one, ran from left to right.
  static inline bool _currentLetterLtr = false;
  /// The text at hand begins and ends with a tag marker.
  static inline bool _mod = false;
};

}  // namespace OrvikCore
