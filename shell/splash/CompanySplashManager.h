#pragma once

#include <functional>
#include <string>

#include "engine/render/Image.h"

namespace OrvikCore {

/// Plays the maker's logo, with a kitten that peeks, leaps and peeks again, and then loads the first game scene.
class CompanySplashManager final : public Engine::Component {
 public:
  /// When set, it runs in place of loading the next scene.
  static inline std::function<void()> OverrideNextSceneAction;

  /// A tap on the screen. It skips the rest, except on the very first launch.
  void MoveToTheNextScreen();
  /// Only the first call counts.
  void LoadNextScene();

  void Describe(Engine::Fields& fields) override;

 private:
  static constexpr const char* CAT_PEAKING = "cat_peaking";
  static constexpr const char* CAT_JUMP = "cat_jump";
  static constexpr const char* CAT_PEAKS = "cat_peaks";
  /// The seconds between two frames.
  static constexpr double FRAMES_PER_SECONDES = 0.05;

  void OnCreate() override;
  Engine::Routine TransitAfterAnimationEnd();
  Engine::Routine PeekOut();
  Engine::Routine Leap();
  Engine::Routine PeekOverLogo();
  void ActAfterPeekFrame(int frame);

  /// Waits until the timeline is so much further. Counting from its start keeps whole frames from adding up to a drift.
  Engine::Wait Advance(double seconds);
  void SetFrame(const char* stem, int number, bool takesNativeSize = true);

  Engine::Ref<Engine::Image> _catImage, _catPawsImage;
  Engine::Ref<Engine::Node> _pawsTarget, _screen;
  Engine::AtlasPtr _cateAtlas;
  Engine::Ref<Engine::Node> _logoLetter1Full, _logoLetter2Full, _logoLetter3Full, _logoLetter4Full;

  /// Held so that their atlas pages are not read again in the middle of the animation.
  std::vector<Engine::SpritePtr> _frames;
  double _startTime = 0, _timeline = 0;
  Engine::Vec2 _pawsRestPosition{0};
  bool _didCallLoadNextScene = false;
};

}  // namespace OrvikCore
