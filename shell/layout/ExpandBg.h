#pragma once

#include "engine/scene/Node.h"

// Two ways to make the image on a node cover its parent without distortion, on the first frame.

/// By growing the node's rectangle.
class ExpandBgBySizeDelta final : public Engine::Component {
 private:
  void OnFirstFrame() override;
};

/// By scaling the node from the picture's native size, so that its children grow with it.
class ExpandBgByScale final : public Engine::Component {
 private:
  void OnFirstFrame() override;
};
