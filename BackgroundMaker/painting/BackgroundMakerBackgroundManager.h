#pragma once

#include <vector>

#include "BackgroundMaker/painting/BackgroundMakerTool.h"

namespace BackgroundMaker {

/// Keeps the looks of the walls and the floor of the room's two halves. The look that a stroke tries lies on a reveal
/// layer, seen through the tool's masks, until the stroke commits it. A look is a catalogue model; none is the room's
/// own.
class BackgroundMakerBackgroundManager final : public Engine::Component {
 public:
  void Init();
  void SaveBackgroundState() const;

  void Describe(Engine::Fields& fields) override;

 private:
  using Surface = Engine::Ref<Engine::MeshRenderer>;
  using Look = WorldCore::ItemModelPtr;

  static constexpr const char* MATERIAL_TEXTURE_NAME = "_MainTex";
  static constexpr const char* MATERIAL_COLOR_NAME = "_Color";

  void LoadBackgroundState();
  void OnThumbBeginDrag(BackgroundMakerThumb& thumb);
  void OnThumbClick(BackgroundMakerThumb& thumb) { OnThumbBeginDrag(thumb); }
  void OnToolEndDrag(const StrokeEnd& end);
  void OnDelete();
  void OnResetScene();

  bool IsRightHalf(const Engine::Node* surface) const;
  void CommitWalls(bool isRight, const Look& look);
  void CommitFloor(bool isRight, const Look& look);
  void SetColor(bool isRight, bool isReveal, const Look& look);
  void SetTexture(bool isRight, bool isReveal, bool isWall, const Look& look);
  std::vector<Surface> SurfacesOf(bool isRight, bool isReveal, bool isWall) const;

  std::vector<Surface> _rightWalls, _rightRevealWalls, _leftWalls, _leftRevealWalls;
  Surface _rightFloor, _rightRevealFloor, _leftFloor, _leftRevealFloor;
  Engine::Ref<Engine::Camera> _camera;
  Engine::TexturePtr _defaultWallTexture, _defaultFloorTexture;
  /// What each tool's stroke began with. Nothing but the next stroke of that tool changes it.
  Look _wallCandidate, _floorCandidate;
  Look _rightWallItemModel, _leftWallItemModel, _rightFloorItemModel, _leftFloorItemModel;
};

}  // namespace BackgroundMaker
