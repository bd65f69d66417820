/*
 * Loads another scene and replaces the current canvas with that scene's own, either at once or
 * with a slide. Both public overloads meet in MoveToSceneInternal, which starts the load, keeps
 * the old canvas across the change and starts one of two routines. Either routine waits for the
 * load, looks up the new canvas and ends in DidEndLoadingScreen, which destroys the old canvas and
 * makes the new one current. The busy flag stays set in between, so the canvas members serve one
 * move at a time.
 */
#include "shell/scenes/ScreenLoader.h"

#include "engine/animation/Tween.h"

namespace OrvikCore {

using Engine::Node;
using Engine::Ref;
using Engine::Scenes;
namespace Tween = Engine::Tween;

void ScreenLoader::MoveToScene(const std::string& sceneName, ScreenTransitionDirection direction, float duration,
                               ScreenTransition screenTransition, Node* objectToMove) {
  MoveToSceneInternal(sceneName, duration, screenTransition, objectToMove, direction);
}

void ScreenLoader::MoveToScene(int sceneIndex, float duration, ScreenTransition screenTransition, Node* objectToMove) {
  const bool isForward = Scenes::Active().BuildIndex() < sceneIndex;
  MoveToSceneInternal(sceneIndex, duration, screenTransition, objectToMove,
                      isForward ? ScreenTransitionDirection::Right : ScreenTransitionDirection::Left);
}

void ScreenLoader::MoveToSceneInternal(const SceneId& scene, float duration, ScreenTransition transition,
                                       Node* objectToMove, ScreenTransitionDirection direction) {
  if (_isLoadingScreen) return;
  // A canvas left by an earlier move is reused. The first move has none and looks it up in the
  // active scene.
  if (!_currentCanvas) _currentCanvas = getCurrentCanvas();
  if (!_currentCanvas) return;

  _async = std::visit([](const auto& id) { return Scenes::Load(id); }, scene);
  // No scene replaces the current one then, so its screen stays where it is, and stays usable.
  if (_async->hasFailed) return;

  // Without this the old canvas would go with its scene, and there would be nothing left to slide
  // out.
  _currentCanvas->GetNode().KeepAcrossScenes();
  _isLoadingScreen = true;
  _objectToMove = objectToMove;
  StartRoutine(transition == ScreenTransition::Slide ? StartSlideAnimation(duration, direction, _async)
                                                     : StartNoneAnimation(_async));
}

Engine::Canvas* ScreenLoader::getCurrentCanvas() {
  const Node* root = Scenes::Active().FindRoot("Canvas");
  return root ? root->Get<Engine::Canvas>() : nullptr;
}

Engine::Routine ScreenLoader::StartNoneAnimation(Engine::SceneChangePtr load) {
  co_await Engine::Until([load] { return load->isDone; });
  _nextCanvas = getCurrentCanvas();
  DidEndLoadingScreen();
}

Engine::Routine ScreenLoader::StartSlideAnimation(float duration, ScreenTransitionDirection direction,
                                                  Engine::SceneChangePtr load) {
  const Ref<Node> oldScreen = _currentCanvas->GetNode().Child(0);
  co_await Engine::Until([load] { return load->isDone; });

  _nextCanvas = getCurrentCanvas();
  const Ref<Node> newScreen = _nextCanvas ? _nextCanvas->GetNode().Child(0) : nullptr;
  if (oldScreen && newScreen) {
    const float side = direction == ScreenTransitionDirection::Right ? 1 : -1;
    _nextCanvas->SetSortingOrder(_currentCanvas->SortingOrder() + 1);
    // The new screen starts a full width out. If it is 1920 wide and comes from the left, it
    // starts at x = -1920 and ends at 0, while an old screen of that width goes to +1920.
    newScreen->SetLocalPosition({side * newScreen->Size().x, 0});
    OnStartLoadingScreenCallback(_objectToMove);

    const Tween::Options slide{.time = duration, .isLocal = true};
    Tween::MoveTo(oldScreen, Tween::X(-side * oldScreen->Size().x), slide);
    Tween::MoveTo(newScreen, Tween::X(0), slide);
    // Watching the tween instead of being called by it also ends the move when another load takes the screen away.
    co_await Engine::Until([newScreen] { return !newScreen || Tween::Count(newScreen) == 0; });
  }
  DidEndLoadingScreen();
}

void ScreenLoader::DidEndLoadingScreen() {
  if (_currentCanvas) _currentCanvas->GetNode().Destroy();
  _currentCanvas = _nextCanvas;
  if (_currentCanvas) _currentCanvas->SetSortingOrder(_currentCanvas->SortingOrder() - 1);
  // The busy flag is still set while the listeners run, so a move that one of them asks for here
  // is dropped.
  OnEndLoadingScreenCallback(_objectToMove);
  _objectToMove = nullptr;
  _isLoadingScreen = false;
}

}  // namespace OrvikCore
