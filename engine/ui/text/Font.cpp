/*
 * Turns a font name into an ordered list of typeface families, then picks for each character the
 * first family whose face has it. The families are built once and shared by plain pointer, so the
 * fonts work on the same opened files. Find builds the list on its first call; Choose then settles
 * the face and its spread, and GetAdvance measures with the face that Choose gave.
 */
#include "engine/ui/text/Font.h"

#include <algorithm>

#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/Unicode.h"

namespace Engine {
namespace {

constexpr std::string_view FONTS_FOLDER = "/usr/share/fonts/";
constexpr float EXTRA_BOLD_SPREAD = 0.016f;
// Its bold is thinner than that of the faces it stands beside.
constexpr float COMFORTAA_SPREAD = 0.013f;

// The places of the regional faces in the Noto CJK collection.
constexpr int JAPANESE_FACE = 0;
constexpr int SIMPLIFIED_FACE = 2;
constexpr int TRADITIONAL_FACE = 3;

}  // namespace

struct Font::Family {
  Family(std::string_view stem, std::string_view lightEnding, std::string_view heavyEnding, int index = 0,
         float heavySpread = 0)
      : light(std::string(FONTS_FOLDER).append(stem).append(lightEnding), index),
        heavy(std::string(FONTS_FOLDER).append(stem).append(heavyEnding), index),
        heavySpread(heavySpread) {}

  FontFace light;
  FontFace heavy;
  float heavySpread;
};

Font::Font(std::string name, Weight weight, std::vector<Family*> families)
    : _name(std::move(name)), _weight(weight), _families(std::move(families)) {}

// The families are function statics because the fonts keep their addresses: they have to outlive
// the list that Find stores.
std::vector<Font> Font::MakeAll() {
  static Family quicksand("truetype/quicksand/Quicksand-", "Medium.ttf", "Bold.ttf");
  // One bold file serves both weights. The spread goes to the heavy one, while the light one is
  // drawn as it is.
  static Family comfortaa("truetype/comfortaa/Comfortaa-", "Bold.ttf", "Bold.ttf", 0, COMFORTAA_SPREAD);
  static Family hebrew("truetype/noto/NotoSansHebrew-", "Regular.ttf", "Bold.ttf");
  static Family arabic("truetype/noto/NotoSansArabic-", "Regular.ttf", "Bold.ttf");
  // Not the looped Thai face: it prints tone marks on top of the vowel signs instead of above them.
  static Family thai("truetype/noto/NotoSansThai-", "Regular.ttf", "Bold.ttf");
  static Family sans("truetype/noto/NotoSans-", "Regular.ttf", "Bold.ttf");
  static Family japanese("opentype/noto/NotoSansCJK-", "Regular.ttc", "Bold.ttc", JAPANESE_FACE);
  static Family simplified("opentype/noto/NotoSansCJK-", "Regular.ttc", "Bold.ttc", SIMPLIFIED_FACE);
  static Family traditional("opentype/noto/NotoSansCJK-", "Regular.ttc", "Bold.ttc", TRADITIONAL_FACE);
  static Family symbols("truetype/noto/NotoSansSymbols2-", "Regular.ttf", "Regular.ttf");

  const auto make = [](std::string_view name, Weight weight, std::vector<Family*> families) {
    // Families named by the caller keep their place in front, and the rest follow without
    // duplicates. "Cyrillic" thus tries comfortaa, quicksand, hebrew and so on. The two Chinese
    // families are not in this list, so a shared ideograph takes its Japanese form unless the font
    // asks for another.
    for (Family* fallback : {&quicksand, &comfortaa, &hebrew, &arabic, &thai, &sans, &japanese, &symbols}) {
      if (std::ranges::find(families, fallback) == families.end()) families.push_back(fallback);
    }
    return Font(std::string(name), weight, std::move(families));
  };
  return {make(DEFAULT_NAME, Weight::Heavy, {}),
          make("Body", Weight::Light, {}),
          make("Cyrillic", Weight::Heavy, {&comfortaa}),
          make("Hebrew", Weight::Heavy, {&quicksand, &hebrew}),
          make("Arabic", Weight::Heavy, {&quicksand, &arabic}),
          make("Thai", Weight::Heavy, {&quicksand, &thai}),
          make("Japanese", Weight::Heavy, {&quicksand, &japanese}),
          make("ChineseSimplified", Weight::Heavy, {&quicksand, &simplified}),
          make("ChineseTraditional", Weight::Heavy, {&quicksand, &traditional})};
}

const Font* Font::Find(std::string_view name) {
  // Never changed after it is built, so the pointers handed out stay valid.
  static const std::vector<Font> fonts = MakeAll();
  const auto found = std::ranges::find(fonts, name, &Font::_name);
  return found == fonts.end() ? nullptr : &*found;
}

const Font& Font::Default() { return *Find(DEFAULT_NAME); }

Font::Choice Font::Choose(char32_t character, FontStyle style) const {
  if (Unicode::IsControl(character)) return {};
  const bool isHeavy = _weight == Weight::Heavy;
  // A heavy font already uses the heavy face for normal text, so bold needs something more to
  // stand out. Bold comfortaa in a heavy font gets 0.013 + 0.016 = 0.029 ems; in a light font bold
  // means the heavy face with 0.013.
  const float extraSpread = isHeavy && IsBold(style) ? EXTRA_BOLD_SPREAD : 0;
  for (Family* family : _families) {
    const Choice choice =
        isHeavy || IsBold(style) ? Choice{&family->heavy, family->heavySpread + extraSpread} : Choice{&family->light};
    // Asking opens the font file, so the order of the families also decides which files are read.
    if (choice.face->Has(character)) return choice;
  }
  return {};
}

float Font::GetAdvance(char32_t character, float size, FontStyle style) const {
  FontFace* face = Choose(character, style).face;
  return face ? face->Advance(character) * size : 0;
}

}  // namespace Engine
