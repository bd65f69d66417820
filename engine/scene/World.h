#pragma once

#include "engine/scene/Scenes.h"

namespace Engine {

/// The scenes and the bookkeeping of their steps. Only the engine itself uses it.
class World final {
 public:
  static std::vector<std::unique_ptr<Scene>>& LoadedScenes();
  /// The holder of the nodes that outlive scene loads.
  static Scene& Kept();

  static void QueueFirstFrame(Component& component);
  static void QueueDestruction(Node& node, float delay);
  static void QueueRemoval(Component& component);

  static void RunFirstFrames();
  static void RunUpdates();
  static void RunLateUpdates();
  static void RunDestruction();

  static void AnnounceFocus(bool hasFocus);
  static void AnnouncePause(bool isPaused);
  static void AnnounceQuit();

  /// Destroys all of a scene's nodes now.
  static void Empty(Scene& scene);
  /// Destroys everything now.
  static void Clear();

 private:
  static void End(Component& component);
  static void End(Node& node);
  static void RunSteps(std::vector<Ref<Component>>& list, void (Component::*step)(), bool Component::* isWanted);
  static void Announce(const std::function<void(Component&)>& notice);
};

}  // namespace Engine
