#pragma once

#include <filesystem>

namespace StandIn {

/// The game's baked resources, from which the service takes what it offers. They lie where the game finds them too.
inline std::filesystem::path ResourceFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/pizzeria";
}

}  // namespace StandIn
