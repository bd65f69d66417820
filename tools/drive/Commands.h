#pragma once

#include "engine/core/Json.h"
#include "tools/drive/Driver.h"

namespace Drive {

/// Carries out one line of the driver's protocol (docs/driver.md), and gives the answer with all that has happened
/// since the previous one.
Engine::Json Answer(Driver& driver, const std::string& line);

}  // namespace Drive
