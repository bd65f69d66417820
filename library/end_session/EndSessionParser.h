#pragma once

#include "library/end_session/CardsModel.h"

namespace OrvikCore::EndSession::Serializable::EndSessionParser {

/// Reads a reply's "snapshot_data", and leaves it and its base data with the manager. A card that cannot be read is
/// logged and left out; a text that cannot be read gives none and changes nothing.
std::optional<std::vector<CardsModelPtr>> Parse(const std::string& dataString);

}  // namespace OrvikCore::EndSession::Serializable::EndSessionParser
