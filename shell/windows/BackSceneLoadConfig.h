#pragma once

#include <map>
#include <string>

#include "engine/core/Fields.h"

namespace OrvikCore {

/// Where the back key leads from a scene.
struct BackSceneLoadConfig final {
  /// In place of a scene: ask whether to leave the app.
  static constexpr const char* ANDROID_DIALOG = "AndroidDialog";

  void Describe(Engine::Fields& fields) {
    fields("backScene", backScene);
    fields("withAnimation", withAnimation);
  }

  std::string backScene;
  bool withAnimation = false;
};

using Name_Back_Scene = std::map<std::string, BackSceneLoadConfig>;

}  // namespace OrvikCore
