#pragma once

#include "engine/assets/ImageCodec.h"

namespace Engine {

/// The screen as it looks now, opaque, whether or not frames are being drawn. Usually taken after `EndOfFrame`.
Pixels CaptureScreen();

}  // namespace Engine
