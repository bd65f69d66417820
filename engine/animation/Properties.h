#pragma once

#include <functional>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Node.h"

namespace Engine {

/// Takes a track's value, and the index of its latest key.
using PropertySetter = std::function<void(Vec4 value, size_t keyIndex)>;

/// Finds the property that a track keys on a node; none when the node lacks it. The setter does nothing once its target
/// is gone, and must not outlive the track.
PropertySetter BindProperty(Node& node, const AnimationClip::Track& track);

}  // namespace Engine
