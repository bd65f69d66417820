#pragma once

#include <functional>
#include <string>

#include "engine/scene/Routine.h"

namespace OrvikCore::Utils {

/// Brings one picture into the file store, as the server sent it, unless it is there already. Calls exactly one of the
/// two callbacks, and `assign` only when the file exists.
Engine::Routine DownloadOrLoadTexture(std::string name, std::string url, std::function<void(const std::string&)> assign,
                                      std::function<void()> onFailed, bool isSharedTexture);

}  // namespace OrvikCore::Utils
