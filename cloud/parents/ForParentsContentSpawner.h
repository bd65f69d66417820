#pragma once

#include "engine/scene/Component.h"

namespace OrvikCore::ForParents {

/// Puts the page that suits the screen into the parents' scene.
class ForParentsContentSpawner final : public Engine::Component {
 private:
  void OnCreate() override;
};

}  // namespace OrvikCore::ForParents
