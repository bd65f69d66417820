/*
 * Fills a scene map with its default items and finds the first game scene of a framework scene.
 */
#include "shell/settings/SceneMap.h"

#include <algorithm>

namespace OrvikCore::Analytics {

void SceneMap::Item::Describe(Engine::Fields& fields) {
  fields("sceneName", sceneName);
  fields("gameSceneNames", gameSceneNames);
}

SceneMap::SceneMap() {
  using enum SceneName;
  // Library and ForParents get no item, so by default a lookup of either gives none.
  for (const SceneName scene : {Home, Selection, GamePlay, Snapshot, CompanySplash}) {
    _items.push_back({scene, {Engine::EnumName(scene)}});
  }
}

std::optional<std::string> SceneMap::GetFirstGameSceneName(SceneName sceneName) const {
  // Only the first match counts, even when its list is empty.
  const auto item = std::ranges::find(_items, sceneName, &Item::sceneName);
  if (item == _items.end() || item->gameSceneNames.empty()) return std::nullopt;
  return item->gameSceneNames.front();
}

}  // namespace OrvikCore::Analytics
