#pragma once

#include "engine/scene/Node.h"

namespace Engine {
class LayoutGroup;
}

namespace OrvikCore {

/// Mirrors the children of its node when it is created, if the language is written from right to left.
class FlipLayout final : public Engine::Component {
 public:
  void Flip();

  void Describe(Engine::Fields& fields) override;

  /// Mirror the child alignment of a grid too, and not only its start corner.
  bool gridChildAlignment = false;

 private:
  void OnCreate() override;
  void FlipGroup(Engine::LayoutGroup& group);
  static void FlipChild(Engine::Node& child);
};

/// Exempts its node from parts of its parent's `FlipLayout`.
class FlipParams final : public Engine::Component {
 public:
  struct FlipParam {
    void Describe(Engine::Fields& fields);

    bool dontFlip = false;
    bool dontChangeAnchor = false;
    bool dontChangePivot = false;
    bool dontChangePosition = false;
  };

  void Describe(Engine::Fields& fields) override;

  FlipParam param;
};

}  // namespace OrvikCore
