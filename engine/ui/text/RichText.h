#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/text/Font.h"

namespace Engine {

/// How one character looks.
struct CharacterLook {
  FontStyle style = FontStyle::Normal;
  /// The font size that a tag asked for; 0 for the text's own.
  float size = 0;
  /// None for the text's own colour.
  std::optional<Color> color;
};

/// A text with its tags taken out and turned into one look for each character.
struct RichText {
  std::u32string characters;
  std::vector<CharacterLook> looks;

  /// Knows <b>, <i>, <size=40> and <color=#RRGGBB> (also #RRGGBBAA and the common colour names), each with its closing
  /// tag. Anything else between brackets is ordinary text.
  static RichText Parse(std::string_view text, FontStyle style);
  static RichText Plain(std::string_view text, FontStyle style);
};

}  // namespace Engine
