#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Engine {

/// Only declared here; a source file that looks inside one includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Reads text from anywhere. Gives a discarded value, and says why, when it is broken, huge or nested too deeply.
Json ParseJson(std::string_view text, std::string* error = nullptr);
/// Compact text. Bytes that are not UTF-8 are replaced, not refused.
std::string DumpJson(const Json& json);

}  // namespace Engine
