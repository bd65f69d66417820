#include "library/creative/popups/WindowTweens.h"

#include "engine/scene/Node.h"

namespace OrvikCore::Creative {
namespace {

/// The share of its size from which a panel grows, and to which it shrinks.
constexpr float SMALL = 0.5f;
constexpr float IN_SECONDS = 0.1f;
constexpr float OUT_SECONDS = 0.2f;

}  // namespace

void TweenIn(Engine::Node& panel) {
  Engine::Tween::ScaleFrom(&panel, panel.LocalScale() * SMALL, {.time = IN_SECONDS, .ease = Engine::Ease::OutBack});
}

void TweenOut(Engine::Node& panel, Engine::Callback<> onFinish) {
  Engine::Tween::ScaleTo(&panel, panel.LocalScale() * SMALL,
                         {.time = OUT_SECONDS, .ease = Engine::Ease::InBack, .onComplete = std::move(onFinish)});
}

}  // namespace OrvikCore::Creative
