#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

/// Clips the graphics and touches under its node to the upright box round its rectangle. The cheapest mask.
class RectMask final : public Component {
 public:
  /// For the frame loop: tells the graphics that were clipped away or came back.
  static void SendClipNotices();

 private:
  void OnCreate() override;
};

/// Shows the graphics under its node only where the node's own graphic is not transparent. Field: "showMaskGraphic".
class Mask : public Component {
 public:
  Mask() = default;

  bool IsSoft() const { return _isSoft; }
  bool ShowsMaskGraphic() const { return _showsMaskGraphic; }
  void SetShowMaskGraphic(bool shows) { _showsMaskGraphic = shows; }

  void Describe(Fields& fields) override;

 protected:
  explicit Mask(bool isSoft) : _isSoft(isSoft), _showsMaskGraphic(!isSoft) {}

 private:
  bool _isSoft = false;
  bool _showsMaskGraphic = true;
};

/// A mask that lets through as much as its graphic is opaque, and by default does not show that graphic.
class SoftMask final : public Mask {
 public:
  SoftMask() : Mask(true) {}
};

/// Draws its node's graphic once more beneath it, offset and in one colour.
class Shadow final : public Component {
 public:
  void Describe(Fields& fields) override;

  Color color{0.42f, 0.2f, 0.06f, 0.3f};
  Vec2 distance{0, -8};
};

}  // namespace Engine
