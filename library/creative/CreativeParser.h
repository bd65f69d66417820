#pragma once

#include <optional>

#include "library/creative/CreativeModel.h"

namespace OrvikCore::Creative::CreativeParser {

/// Reads a reply's "creative_data", and hands its base data and its limit of auto-pops to the manager. An item that
/// cannot be read is logged and left out; a text that cannot be read gives none.
std::optional<std::vector<CreativeModelPtr>> Parse(const std::string& dataString);

}  // namespace OrvikCore::Creative::CreativeParser
