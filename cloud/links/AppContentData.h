#pragma once

#include <vector>

#include "engine/core/Fields.h"

namespace OrvikCore::DeepLink {

/// What a link asks the receiving app to show.
struct AppContentData {
  enum class ActionType { None, GoToGameplay, FocusOnSelection };

  void Describe(Engine::Fields& fields) {
    fields("actionType", actionType);
    fields("appContent", appContent);
  }
  bool operator==(const AppContentData&) const = default;

  ActionType actionType = ActionType::None;
  std::vector<int> appContent;
};

}  // namespace OrvikCore::DeepLink
