#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// The view of everything that is not under an overlay canvas. Fields: "orthographicSize", "background".
class Camera final : public Component {
 public:
  /// The one enabled last, or none.
  static Camera* Main();

  /// Half the height of the view, in world units.
  float OrthographicSize() const { return _orthographicSize; }
  Color Background() const { return _background; }
  Rect View() const;
  Affine WorldToScreen() const;
  Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen().Point(world); }
  Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreen().Inverse().Point(screen); }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  float _orthographicSize = 5.12f;
  Color _background = Color::BLACK;
};

}  // namespace Engine
