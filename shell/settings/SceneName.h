#pragma once

namespace OrvikCore::Analytics {

/// The framework's own view of a game's scenes. Analytics sends it by name.
enum class SceneName {
  None = -1,
  Home = 0,
  Selection = 1,
  GamePlay = 2,
  Snapshot = 3,
  Library = 5,
  ForParents = 6,
  CompanySplash = 8,
};

namespace SceneNameExtensionMethods {

constexpr bool IsLibraryScene(SceneName scene) { return scene == SceneName::Library; }
constexpr bool IsCoreScene(SceneName scene) { return IsLibraryScene(scene) || scene == SceneName::ForParents; }
constexpr bool CanHaveCreative(SceneName) { return true; }
constexpr bool CanHaveCreativeWidgets(SceneName scene) {
  return scene == SceneName::Home || scene == SceneName::Snapshot;
}

}  // namespace SceneNameExtensionMethods

}  // namespace OrvikCore::Analytics
