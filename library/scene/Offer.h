#pragma once

#include <string>

#include "cloud/analytics/UserActionModel.h"
#include "engine/render/Image.h"
#include "engine/ui/text/Text.h"
#include "library/catalogue/LibraryGame.h"

namespace OrvikCore::Library {

// How the featured section and the pages offer a game.

/// Going on with a game that is installed, or else getting it.
UserActionModel UserActionFor(const LibraryGame& game, int sectionId);

/// The key of a button's text: for playing, for a game that is not out yet, or else `getItKey`.
std::string ButtonTextKeyFor(const LibraryGame& game, const std::string& getItKey);

/// Shows a text of the catalogue on a button, and widens the button to it.
void SetButtonText(const Engine::Image& button, Engine::Text& label, const std::string& key);

}  // namespace OrvikCore::Library
