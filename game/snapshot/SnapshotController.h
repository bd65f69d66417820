#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Effects.h"
#include "engine/scene/Template.h"
#include "game/painting/PaintableTexture.h"
#include "game/snapshot/BiteEdges.h"

/// The end of a session: the baked pizza arrives on its tray and is cut, and the child bites it and takes its photo.
///
/// Nothing is taken out of the pizza. A bite paints the empty tray over it, on a layer that lies exactly on the tray.
class SnapshotController final : public Engine::Component {
 public:
  void PressSnapshotButton();
  void PressPlayAginButton();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  // The arrival.
  void OnEndLoadingScreen(Engine::Node* tray);
  void Reveal(Engine::Node& tray, Engine::Node& pizza);
  void AnimateMasks(float fill);

  // The bites.
  void PrepareBiteLayer();
  void TakeBiteShape(int index);
  void AddPizzaBite(const Engine::PointerEvent& event);
  Engine::Routine Chew(Engine::Vec2 point, float biteSize);
  /// Gives the place of the crumbs on the screen's node.
  Engine::Vec2 ScatterCrumbs(Engine::Vec2 point, float biteSize) const;
  void PunchPizza(Engine::Vec2 amount) const;
  void ChangeChefFace() const;

  // The photo.
  void SetControlsVisible(bool areVisible) const;
  Engine::Routine RecordFrame();
  Engine::Routine Flash();

  void OnCoreAdditiveSceneOpen(const std::string&) { SetSceneVisible(false); }
  void OnCoreAdditiveSceneClose(const std::string&) { SetSceneVisible(true); }
  void SetSceneVisible(bool isVisible) const;

  Engine::Ref<Engine::Node> snapshotButton, playAginButton, whiteScreen, padParent, characterPos;
  Engine::TemplatePtr vIcon, pizzaMask, crumbsParticles;
  std::string vSoundName;
  Engine::Ref<PaintableTexture> bitesPaintableTexture;
  /// The picture of the empty tray.
  Engine::TexturePtr paintPad;
  std::vector<Engine::TexturePtr> biteBrashs;
  Engine::Ref<Engine::Canvas> _canvas;

  /// The masks of the whole pizza and of the cut one; the first winds away as the second grows.
  Engine::Ref<Engine::Image> pizzaCloneImage, pizzaSoftMaskImage;
  Engine::Ref<Engine::SoftMask> _pizzaSoftMask;
  Engine::TexturePtr textureMask;
  int textureBiteIndex = 0;
  std::vector<Engine::Ref<Engine::Canvas>> _activeSceneCanvases;
  Engine::Ref<Engine::Node> _tray;
  std::unique_ptr<BiteEdges> _biteEdges;
};
