#pragma once

#include <string>

#include "library/catalogue/LibraryGame.h"

namespace OrvikCore::Utils {

/// A game's page in the store that this build is made for: the link for the store's app, that app's package, and the
/// web page for a device without it. A missing id is logged and left empty in the links.
void GetAndroidStoreUrl(const Library::LibraryGame& game, std::string& url, std::string& urlFallback,
                        std::string& package);

}  // namespace OrvikCore::Utils
