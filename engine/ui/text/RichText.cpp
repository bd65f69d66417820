#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/ui/text/Unicode.h"

namespace Engine {
namespace {

constexpr size_t LONGEST_TAG = 24;
constexpr uint32_t LARGEST_SIZE = 1000;

constexpr std::pair<std::string_view, uint32_t> COLOR_NAMES[] = {
    {"black", 0x000000FF},  {"white", 0xFFFFFFFF},  {"grey", 0x808080FF},
    {"red", 0xFF0000FF},    {"green", 0x008000FF},  {"blue", 0x0000FFFF},
    {"yellow", 0xFFFF00FF}, {"orange", 0xFFA500FF}, {"purple", 0x800080FF},
};

std::optional<uint32_t> ParseNumber(std::string_view digits, int base) {
  uint32_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

std::optional<uint32_t> ParseColor(std::string_view value) {
  for (const auto& [name, color] : COLOR_NAMES) {
    if (name == value) return color;
  }
  if (!value.starts_with('#')) return std::nullopt;
  std::string digits(value.substr(1));
  if (digits.size() == 6) digits += "FF";
  return digits.size() == 8 ? ParseNumber(digits, 16) : std::nullopt;
}

/// The tags that are open at some point of a text.
class OpenTags final {
 public:
  explicit OpenTags(FontStyle style) : _boldDepth(IsBold(style)), _italicDepth(IsItalic(style)), _base(style) {}

  /// Takes what stands between the brackets. False when it is no tag.
  bool Apply(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    if (tag == "b") {
      ++_boldDepth;
    } else if (tag == "i") {
      ++_italicDepth;
    } else if (const auto color = ValueOf(tag, "color=", ParseColor)) {
      _colors.push_back(*color);
    } else if (const auto size = ValueOf(tag, "size=", [](std::string_view value) { return ParseNumber(value, 10); })) {
      _sizes.push_back(std::min(*size, LARGEST_SIZE));
    } else {
      return false;
    }
    return true;
  }

  CharacterLook Look() const {
    const FontStyle upright = _boldDepth > 0 ? FontStyle::Bold : FontStyle::Normal;
    const FontStyle slanted = _boldDepth > 0 ? FontStyle::BoldAndItalic : FontStyle::Italic;
    return {.style = _italicDepth > 0 ? slanted : upright,
            .size = _sizes.empty() ? 0 : static_cast<float>(_sizes.back()),
            .color = _colors.empty() ? std::nullopt : std::optional(_colors.back())};
  }

 private:
  static std::optional<uint32_t> ValueOf(std::string_view tag, std::string_view prefix, auto parse) {
    return tag.starts_with(prefix) ? parse(tag.substr(prefix.size())) : std::nullopt;
  }

  bool Close(std::string_view name) {
    if (name == "b") {
      _boldDepth = std::max<int>(_boldDepth - 1, IsBold(_base));
    } else if (name == "i") {
      _italicDepth = std::max<int>(_italicDepth - 1, IsItalic(_base));
    } else if (name == "color" || name == "size") {
      std::vector<uint32_t>& values = name == "color" ? _colors : _sizes;
      if (!values.empty()) values.pop_back();
    } else {
      return false;
    }
    return true;
  }

  int _boldDepth;
  int _italicDepth;
  FontStyle _base;
  std::vector<uint32_t> _colors;
  std::vector<uint32_t> _sizes;
};

}  // namespace

RichText RichText::Parse(std::string_view text, FontStyle style) {
  const std::u32string source = Unicode::Decode(text);
  RichText result;
  OpenTags tags(style);
  for (size_t index = 0; index < source.size(); ++index) {
    if (source[index] == U'<') {
      const std::u32string_view rest = std::u32string_view(source).substr(index + 1, LONGEST_TAG);
      const size_t length = rest.find(U'>');
      if (length != std::u32string_view::npos && tags.Apply(Unicode::Encode(rest.substr(0, length)))) {
        index += length + 1;
        continue;
      }
    }
    result.characters += source[index];
    result.looks.push_back(tags.Look());
  }
  return result;
}

RichText RichText::Plain(std::string_view text, FontStyle style) {
  RichText result{.characters = Unicode::Decode(text)};
  result.looks.resize(result.characters.size(), {.style = style});
  return result;
}

}  // namespace Engine
