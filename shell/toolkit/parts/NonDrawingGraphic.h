#pragma once

#include "engine/ui/controls/TouchArea.h"

namespace OrvikCore {

/// A graphic that takes touches and draws nothing.
class NonDrawingGraphic final : public Engine::TouchArea {};

}  // namespace OrvikCore
