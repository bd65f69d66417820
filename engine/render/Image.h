#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

/// A sprite, or without one a plain colour, over its node's rectangle. A node with no size takes the sprite's.
///
///     "Image": { "sprite": "Windows/panel", "type": "Sliced", "color": "#FFFFFF80", "raycastTarget": false }
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Radial360, Horizontal, Vertical };
  enum class FillOrigin { Bottom, Right, Top, Left };

  const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
  /// Shown in place of the sprite while it is set, as by a pressed button.
  void SetOverrideSprite(SpritePtr sprite) { _overrideSprite = std::move(sprite); }
  Type GetType() const { return _type; }
  void SetType(Type type) { _type = type; }
  void SetPreserveAspect(bool preserves) { _preservesAspect = preserves; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
  /// Makes it a filled image.
  void SetFill(FillMethod method, FillOrigin origin, bool isClockwise);

  Vec2 NativeSize() const override { return _sprite ? _sprite->size : Vec2(0); }
  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;
  /// "sprite", "type", "preserveAspect", "borderScale", "fillMethod", "fillOrigin", "fillAmount", "fillClockwise",
  /// "cornerRadius" (of a simple image), and "blank": false to show nothing, not a plain colour, while there is no
  /// sprite.
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { SizeIfUnsized(); }

 private:
  Rect DrawnRect(const Sprite& sprite) const;
  void DrawSliced(Painter& painter, const Sprite& sprite) const;
  void DrawFilled(Painter& painter, const Sprite& sprite) const;

  SpritePtr _sprite, _overrideSprite;
  Type _type = Type::Simple;
  bool _preservesAspect = false;
  bool _drawsBlank = true;
  float _borderScale = 1;
  float _cornerRadius = 0;
  FillMethod _fillMethod = FillMethod::Radial360;
  FillOrigin _fillOrigin = FillOrigin::Top;
  float _fillAmount = 1;
  bool _fillsClockwise = true;
};

/// A texture over its node's rectangle; nothing without one. Fields: "texture", and "cornerRadius", which rounds the
/// corners far more cheaply than a mask.
class RawImage : public Graphic {
 public:
  const TexturePtr& GetTexture() const { return _texture; }
  void SetTexture(TexturePtr texture) { _texture = std::move(texture); }
  void SetUvRect(const Rect& uv) { _uv = uv; }

  Vec2 NativeSize() const override { return _texture ? _texture->Size() : Vec2(0); }
  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;

 private:
  TexturePtr _texture;
  Rect _uv{{0, 0}, {1, 1}};
  float _cornerRadius = 0;
};

}  // namespace Engine
