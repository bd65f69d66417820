#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

/// The root of graphics. The topmost canvas of a tree sizes its node to cover the screen; a nested one only switches
/// its part on and off and, with "overrideSorting", gives it its own place in the order. A disabled canvas neither
/// draws nor takes touches.
///
///     "Canvas": { "sortingOrder": 10 }, "CanvasScaler": { "referenceResolution": [2048, 1536], "match": 0.5 }
class Canvas final : public Component, public Sorted {
 public:
  /// An overlay has screen pixels as world units and lies over the camera's world. A `Camera` canvas follows the main
  /// camera and is sorted among the renderers.
  enum class RenderMode { Overlay, Camera };

  /// The map from a node's world coordinates to screen pixels, whichever space it lives in.
  static Affine WorldToScreen(const Node& node);
  /// A screen point in a node's own coordinates.
  static Vec2 ScreenToLocal(const Node& node, Vec2 screen);
  /// The topmost canvas at or above a node, or none.
  static Canvas* RootOf(const Node& node);

  RenderMode GetRenderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode);
  bool OverridesSorting() const { return _overridesSorting; }
  void SetOverrideSorting(bool overrides) { _overridesSorting = overrides; }
  /// Screen pixels to a unit of the canvas.
  float ScaleFactor() const;
  /// Covers the screen again, now and not only at the end of the frame.
  void Fit();
  /// For the frame loop.
  static void FitAll();

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override;

 private:
  void OnCreate() override;

  RenderMode _renderMode = RenderMode::Overlay;
  bool _overridesSorting = false;
};

/// Scales its canvas from a reference size: by the width at match 0, the height at 1, and logarithmically between.
/// With "expand" it takes the smaller of the two, so that the whole reference size is always on screen.
class CanvasScaler final : public Component {
 public:
  Vec2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vec2 resolution);
  float Match() const { return _match; }
  void SetMatch(float match);
  float ScaleFactor() const;

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override;

 private:
  Vec2 _referenceResolution{2048, 1536};
  float _match = 0.5f;
  bool _expands = false;
};

/// Fades, disables or makes untouchable all the graphics under its node.
class CanvasGroup final : public Component {
 public:
  /// No group at or above the node is switched to not interactable.
  static bool AllowsInteraction(const Node& node);

  void Describe(Fields& fields) override;

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace Engine
