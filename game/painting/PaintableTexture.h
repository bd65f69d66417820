#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Image.h"

/// Stamps a brush, once for each press that reaches it, into a texture that the raw image on its node shows. A unit of
/// the node is a pixel of the texture.
///
/// Transparent black marks a pixel as never painted. In the default mode only those blend through the brush; any other
/// pixel in the brush's rectangle is replaced outright.
class PaintableTexture final : public Engine::Component, public Engine::PressHandler {
 public:
  enum class Mode { PaintTexture, PaintBrush, Erase };

  void SetSize(int width, int height);
  /// What `PaintTexture` copies from; as large as the painted texture.
  void SetTexture(Engine::TexturePtr texture);
  /// Has `PaintTexture` copy from one colour.
  void SetColor(Engine::Color color);
  /// The angle is in degrees.
  void SetBrush(Engine::TexturePtr brush, float scale, float angle);
  void SetBrushStrength(float strength);
  void SetMode(Mode mode) { _mode = mode; }
  /// Starts a transparent texture in which only the visible area of `setTexture`, centred, counts as never painted.
  /// The rest takes the colours of `paintTexture`.
  void SetTextureToPaintOn(const Engine::Texture& setTexture, const Engine::Texture& paintTexture);

  /// The rectangle of the brush met a never painted pixel at the latest press.
  bool IsEdited() const { return _isEdited; }
  /// The pixels that the latest press painted; empty when it painted none.
  const Engine::Rect& LastPainted() const { return _lastPainted; }

  void OnPointerDown(const Engine::PointerEvent& event) override;

 private:
  /// Far beyond white, so that the least erasing already whitens what it leaves.
  static constexpr Engine::Color CLEAR_COLOR{255, 255, 255, 0};

  void OnCreate() override;

  void Show(Engine::TexturePtr texture);
  void CreateProperTextureIfNeeded();
  void SetImageLeftCorner();
  Engine::Vec2 GetUVPosition(Engine::Vec2 position) const { return (position - _imageLeftCorner) / _lossyScale; }
  void Paint(Engine::Vec2 uv);
  Engine::Color Painted(Engine::Color target, Engine::Color source, float amount) const;

  Engine::Ref<Engine::Node> _rectTrasnform;
  Engine::Ref<Engine::RawImage> _rawImage;
  Engine::TexturePtr _texture, _paintFromTexture, _paintFromColorTexture, _brush;
  Engine::Vec2 _imageLeftCorner{0}, _lossyScale{1};
  Engine::Rect _lastPainted;
  glm::ivec2 _brushSize{0};
  int _width = 0, _height = 0;
  float _brushStrengh = 1;
  Mode _mode = Mode::PaintTexture;
  bool _isEdited = false;
};
