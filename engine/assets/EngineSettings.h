#pragma once

#include <string>
#include <vector>

namespace Engine {

/// A list of names in data/Engine.json.
std::vector<std::string> LoadEngineList(const std::string& key);

}  // namespace Engine
