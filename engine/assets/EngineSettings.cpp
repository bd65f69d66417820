/*
 * Copies one list of strings, chosen by key, out of the engine's data; a missing key throws in the
 * callback.
 */
#include "engine/assets/EngineSettings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"

namespace Engine {

std::vector<std::string> LoadEngineList(const std::string& key) {
  std::vector<std::string> list;
  Resources::LoadData("Engine", [&](const Json& json) { json.at(key).get_to(list); });
  return list;
}

}  // namespace Engine
