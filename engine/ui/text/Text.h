#pragma once

#include <memory>
#include <string>

#include "engine/render/Drawable.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/text/Font.h"

namespace Engine {

/// A label, laid out from left to right in its node's rectangle. By default white, centred, 40 high and wrapped.
///
///     "Text": { "text": "Well <color=#E8503A>done</color>!", "fontSize": 64, "color": "#5A3214", "font": "Body",
///               "fontStyle": "Bold", "alignment": "MiddleLeft", "lineSpacing": 1.1, "wrap": false, "richText": false,
///               "bestFit": true, "minFontSize": 20, "outlineWidth": 6, "outlineColor": "#FFFFFF" }
///
/// With "bestFit" it shrinks from its font size, down to "minFontSize", until it fits without cutting a word.
class Text final : public Graphic {
 public:
  Text();
  ~Text() override;

  /// UTF-8. See `RichText` for the tags.
  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  const Font& GetFont() const { return *_font; }
  void SetFont(const Font& font);
  int FontSize() const { return _fontSize; }
  void SetFontSize(int size);
  FontStyle GetFontStyle() const { return _fontStyle; }
  void SetFontStyle(FontStyle style);
  TextAnchor Alignment() const { return _alignment; }
  void SetAlignment(TextAnchor alignment);
  bool IsBestFit() const { return _isBestFit; }
  void SetBestFit(bool isBestFit);
  void SetWraps(bool wraps);
  void SetRichText(bool isRich);

  /// The width of the longest line if nothing were wrapped.
  float PreferredWidth() const;
  /// The height at the rectangle's present width.
  float PreferredHeight() const;
  Vec2 NativeSize() const override { return {PreferredWidth(), PreferredHeight()}; }
  /// The font size that it is shown at, which best fit may have made smaller.
  int ShownFontSize() const;

  // For text fields. Places count the characters shown; points are in the node's coordinates.

  /// Takes the text in the order of typing, and shows Hebrew and the like from right to left.
  void SetReorders(bool reorders);
  /// The line that a caret before this character covers; it has no width.
  Rect CaretRect(size_t place) const;
  size_t PlaceNearest(Vec2 point) const;
  /// From now on hides what lies outside the rectangle, and shifts the text so that this place is inside.
  void ScrollTo(size_t place);

  /// The box round the lines, which may be smaller or larger than the rectangle.
  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override;

 private:
  struct Typeset;

  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override;

  template <class T>
  void Change(T& setting, T value);
  void Invalidate();
  void ForgetLines();
  Typeset& Shaped() const;
  Typeset& Fitted() const;
  float WrapWidthInEms(int fontSize) const;
  bool FitsAt(int fontSize) const;
  int BestFontSize() const;
  Vec2 LineOrigin(size_t line) const;
  void BuildMesh(float pixelsPerUnit);

  std::string _text;
  std::string _fontName{Font::DEFAULT_NAME};
  const Font* _font = &Font::Default();
  int _fontSize = 40;
  int _minFontSize = 10;
  FontStyle _fontStyle = FontStyle::Normal;
  TextAnchor _alignment = TextAnchor::MiddleCenter;
  float _lineSpacing = 1;
  bool _wraps = true;
  bool _isRich = true;
  bool _isBestFit = false;
  bool _reorders = false;
  float _outlineWidth = 0;
  Color _outlineColor = Color::BLACK;
  bool _isScrolled = false;
  Vec2 _scroll{0};
  mutable std::unique_ptr<Typeset> _typeset;
};

}  // namespace Engine
