#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "shell/settings/SceneName.h"

namespace OrvikCore::Analytics {

/// Says which of the game's scenes stand for each of the framework's.
class SceneMap final {
 public:
  struct Item {
    void Describe(Engine::Fields& fields);

    SceneName sceneName = SceneName::None;
    std::vector<std::string> gameSceneNames;
  };

  /// Maps each framework scene that a game has to a game scene of the same name.
  SceneMap();

  const std::vector<Item>& Items() const { return _items; }
  /// Of the first item that lists the game scene.
  std::optional<SceneName> GetSceneName(const std::string& gameSceneName) const {
    for (const Item& item : _items) {
      if (std::ranges::count(item.gameSceneNames, gameSceneName) > 0) return item.sceneName;
    }
    return std::nullopt;
  }
  std::optional<std::string> GetFirstGameSceneName(SceneName sceneName) const;

  void Describe(Engine::Fields& fields) { fields("items", _items); }

 private:
  std::vector<Item> _items;
};

}  // namespace OrvikCore::Analytics
