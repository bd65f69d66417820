#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FontFace;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

constexpr bool IsBold(FontStyle style) { return style == FontStyle::Bold || style == FontStyle::BoldAndItalic; }
constexpr bool IsItalic(FontStyle style) { return style == FontStyle::Italic || style == FontStyle::BoldAndItalic; }

/// A named choice of typefaces. Every font shows every script through its fall-backs; its name only says which faces
/// are tried first.
///
/// "Rounded" (the default: round and bold), "Body" (lighter, for long texts), "Cyrillic", "Hebrew", "Arabic", "Thai",
/// "Japanese", "ChineseSimplified", "ChineseTraditional".
class Font final {
 public:
  static constexpr std::string_view DEFAULT_NAME = "Rounded";
  /// In ems. All fonts share their line metrics, so that a label keeps its place in every language.
  static constexpr float ASCENT = 0.96f;
  static constexpr float LINE_HEIGHT = 1.2f;

  /// The face that draws a character, and how far (in ems) it is grown to look bolder than it was drawn.
  struct Choice {
    FontFace* face = nullptr;
    float spread = 0;

    bool operator==(const Choice&) const = default;
  };

  /// None for an unknown name. Fonts last for the whole run.
  static const Font* Find(std::string_view name);
  static const Font& Default();

  const std::string& GetName() const { return _name; }
  /// No face when none has the character.
  Choice Choose(char32_t character, FontStyle style) const;
  bool HasCharacter(char32_t character) const { return Choose(character, FontStyle::Normal).face != nullptr; }
  /// How far the character moves the pen at that size: 0 when no face has it.
  float GetAdvance(char32_t character, float size, FontStyle style) const;

 private:
  struct Family;
  enum class Weight { Light, Heavy };

  Font(std::string name, Weight weight, std::vector<Family*> families);
  static std::vector<Font> MakeAll();

  std::string _name;
  Weight _weight;
  std::vector<Family*> _families;
};

}  // namespace Engine
