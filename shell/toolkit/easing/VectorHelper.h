#pragma once

#include <glm/ext/quaternion_float.hpp>

#include "shell/toolkit/easing/EasingFunctions.h"

namespace SimpleEasing {

using Quaternion = glm::quat;

/// Eases each component of a value on its own.
namespace VectorHelper {

Engine::Vec2 EaseVector2(const EasingFunction& ease, Engine::Vec2 from, Engine::Vec2 to, float t);
Engine::Vec3 EaseVector3(const EasingFunction& ease, Engine::Vec3 from, Engine::Vec3 to, float t);
/// The result is not normalised.
Quaternion EaseQuaternion(const EasingFunction& ease, Quaternion from, Quaternion to, float t);
Engine::Color EaseColor(const EasingFunction& ease, Engine::Color from, Engine::Color to, float t);

}  // namespace VectorHelper
}  // namespace SimpleEasing
