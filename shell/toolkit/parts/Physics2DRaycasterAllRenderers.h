#pragma once

#include "engine/physics/Physics2DRaycaster.h"

/// Lets fingers touch colliders, ranked by the sorting layer and order of whatever renderer their nodes have: a mesh
/// counts like a sprite. The engine ranks every hit as it is drawn, so its raycaster needs nothing added for that.
class Physics2DRaycasterAllRenderers final : public Engine::Physics2DRaycaster {};
