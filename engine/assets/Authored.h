#pragma once

#include <string>

#include "engine/core/Json.h"

/// Authored JSON, which can be built on other files: "base", "with", "defaults" and "each" are worked out here.
namespace Engine::Authored {

/// Reads `folder`/`path`.json. Null when it is missing, or broken, which is logged.
Json Load(const std::string& folder, const std::string& path, const std::string& baseFolder);
/// The same for text; `source` names it in error lines.
Json Parse(std::string_view text, const std::string& source, const std::string& baseFolder);

}  // namespace Engine::Authored
