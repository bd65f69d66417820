#pragma once

#include "engine/animation/Tween.h"

// How the panel of a creative's pop-up or page comes and goes.
namespace OrvikCore::Creative {

void TweenIn(Engine::Node& panel);
void TweenOut(Engine::Node& panel, Engine::Callback<> onFinish);

}  // namespace OrvikCore::Creative
