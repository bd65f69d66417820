#pragma once

#include <string>
#include <variant>

#include "engine/render/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Singleton.h"

namespace OrvikCore {

enum class ScreenTransition { None = 0, Slide = 1 };
/// The side from which the new screen comes in.
enum class ScreenTransitionDirection { Left = 0, Right = 1 };

/// Moves from one scene to another while the old screen stays on view. Both scenes need a root named "Canvas", whose
/// first child is the screen that slides.
class ScreenLoader final : public Engine::Singleton<ScreenLoader> {
 public:
  static constexpr auto& instance = Instance;

  /// Both take the carried object, or none. It lives on only as part of the old canvas, which is about to be destroyed:
  /// a listener of the end that wants it moves it into the new scene.
  static inline Engine::Event<Engine::Node*> OnStartLoadingScreenCallback;
  static inline Engine::Event<Engine::Node*> OnEndLoadingScreenCallback;

  /// A move that is asked for during another is dropped.
  void MoveToScene(const std::string& sceneName, ScreenTransitionDirection direction, float duration,
                   ScreenTransition screenTransition, Engine::Node* objectToMove = nullptr);
  /// A scene later in the build order slides in from the right, any other from the left.
  void MoveToScene(int sceneIndex, float duration, ScreenTransition screenTransition,
                   Engine::Node* objectToMove = nullptr);

  /// From an accepted move until its transition has ended.
  bool IsLoadingScreen() const { return _isLoadingScreen; }
  float Progress() const { return _async ? _async->Progress() : 0; }

 private:
  using SceneId = std::variant<std::string, int>;

  void MoveToSceneInternal(const SceneId& scene, float duration, ScreenTransition transition,
                           Engine::Node* objectToMove, ScreenTransitionDirection direction);
  static Engine::Canvas* getCurrentCanvas();
  Engine::Routine StartNoneAnimation(Engine::SceneChangePtr load);
  Engine::Routine StartSlideAnimation(float duration, ScreenTransitionDirection direction, Engine::SceneChangePtr load);
  void DidEndLoadingScreen();

  bool _isLoadingScreen = false;
  Engine::Ref<Engine::Canvas> _currentCanvas, _nextCanvas;
  Engine::Ref<Engine::Node> _objectToMove;
  Engine::SceneChangePtr _async;
};

}  // namespace OrvikCore
