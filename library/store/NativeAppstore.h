#pragma once

#include <cstdint>

#include "library/catalogue/LibraryGame.h"

/// The store's sheet over the app, which only iOS has.
class NativeAppstore final {
 public:
  NativeAppstore() = delete;

  static void OpenAppInStore(int64_t appID);
  /// False when the platform has no sheet, the catalogue does not want it, or the game has no store id.
  static bool TryOpen(const OrvikCore::Library::LibraryGame& game);
};
