/*
 * Splits a marked-up string into bare characters and one look for each, so the two lists have
 * equal length. Parse walks the decoded text and offers what follows each '<' to OpenTags, which
 * either changes its state or declines, in which case the bracket stays as text. Bold and italic
 * are counted while colours and sizes are stacked, so tags of different kinds may overlap without
 * nesting properly.
 */
#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/ui/text/Unicode.h"

namespace Engine {
namespace {

// Counts the closing bracket, so 23 characters fit between the two. It also bounds the search
// after a '<' that never closes.
constexpr size_t LONGEST_TAG = 24;
constexpr float LARGEST_SIZE = 1000;

constexpr std::pair<std::string_view, std::string_view> COLOR_NAMES[] = {
    {"black", "#000000"}, {"white", "#FFFFFF"},  {"grey", "#808080"},   {"red", "#FF0000"},    {"green", "#008000"},
    {"blue", "#0000FF"},  {"yellow", "#FFFF00"}, {"orange", "#FFA500"}, {"purple", "#800080"},
};

// Takes whole digits only: "", "-4", "40px" and numbers too big for an unsigned are refused, and
// the tag is then shown as text. 5000 is cut to 1000.
std::optional<float> ParseSize(std::string_view digits) {
  unsigned size = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return std::min(static_cast<float>(size), LARGEST_SIZE);
}

std::optional<Color> ParseColor(std::string_view value) {
  for (const auto& [name, code] : COLOR_NAMES) {
    if (name == value) return Color::Parse(code);
  }
  return Color::Parse(value);
}

// None when the prefix is absent and also when the value does not parse, so Apply can go on to the
// next kind of tag.
template <class T>
std::optional<T> ValueOf(std::string_view tag, std::string_view prefix, std::optional<T> (*parse)(std::string_view)) {
  return tag.starts_with(prefix) ? parse(tag.substr(prefix.size())) : std::nullopt;
}

/// The tags that are open at some point of a text.
class OpenTags final {
 public:
  // A bold or italic base counts as one tag that is already open.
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
    } else if (const auto size = ValueOf(tag, "size=", ParseSize)) {
      _sizes.push_back(*size);
    } else {
      return false;
    }
    return true;
  }

  CharacterLook Look() const {
    const FontStyle upright = _boldDepth > 0 ? FontStyle::Bold : FontStyle::Normal;
    const FontStyle slanted = _boldDepth > 0 ? FontStyle::BoldAndItalic : FontStyle::Italic;
    return {.style = _italicDepth > 0 ? slanted : upright,
            .size = _sizes.empty() ? 0 : _sizes.back(),
            .color = _colors.empty() ? std::nullopt : std::optional(_colors.back())};
  }

 private:
  // A closing tag with nothing left to close is still taken out of the text; just an unknown name
  // is left in.
  bool Close(std::string_view name) {
    if (name == "b") {
      // Never falls below the base: in a bold text the depth starts at 1, and a stray </b> gives
      // max(0, 1) = 1, still bold.
      _boldDepth = std::max<int>(_boldDepth - 1, IsBold(_base));
    } else if (name == "i") {
      _italicDepth = std::max<int>(_italicDepth - 1, IsItalic(_base));
    } else if (name == "color") {
      if (!_colors.empty()) _colors.pop_back();
    } else if (name == "size") {
      if (!_sizes.empty()) _sizes.pop_back();
    } else {
      return false;
    }
    return true;
  }

  // Counts rather than flags, so that in <b><b>x</b>y</b> the y stays bold.
  int _boldDepth;
  int _italicDepth;
  FontStyle _base;
  std::vector<Color> _colors;
  std::vector<float> _sizes;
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
        // Lands on the '>', and the loop then steps past it. For "<b>x", index 0 becomes 2, and
        // the next turn reads the x at 3.
        index += length + 1;
        continue;
      }
    }
    // After a refused tag only the '<' is kept, and the scan goes on right behind it, so "<<b>"
    // still yields one bracket and opens bold.
    result.characters += source[index];
    result.looks.push_back(tags.Look());
  }
  return result;
}

RichText RichText::Plain(std::string_view text, FontStyle style) {
  RichText result{.characters = Unicode::Decode(text)};
  // Sized by the decoded characters, not by the bytes of the input.
  result.looks.resize(result.characters.size(), {.style = style});
  return result;
}

}  // namespace Engine
