/*
 * Finds packaged files under one shared root folder and reads them as bytes, text or JSON; a later
 * SetRoot redirects lookups but not paths already handed out.
 */
#include "engine/assets/Resources.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/Authored.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace Engine::Resources {
namespace {

std::string& RootFolder() {
  static std::string root = [] {
    std::error_code ignored;
    // A program at /opt/game/bin/run gives /opt/game/share/pizzeria. If the link cannot be read,
    // the root becomes the relative share/pizzeria.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return (program.parent_path().parent_path() / "share" / "pizzeria").string();
  }();
  return root;
}

}  // namespace

const std::string& Root() { return RootFolder(); }
void SetRoot(std::string folder) { RootFolder() = std::move(folder); }

std::string FileOf(const std::string& relativePath) {
  // The added slashes make .. count only as a whole part of the path: a/../b and .. are refused,
  // a..b passes.
  const bool climbs = ("/" + relativePath + "/").find("/../") != std::string::npos;
  return climbs ? "" : Root() + "/" + relativePath;
}

std::optional<std::string> ReadFile(const std::string& relativePath) { return Files::Read(FileOf(relativePath)); }

std::optional<std::string> LoadText(const std::string& path) {
  const auto json = ReadFile("data/" + path + ".json");
  return json ? json : ReadFile("data/" + path + ".txt");
}

bool LoadData(const std::string& path, const std::function<void(const Json&)>& read) {
  const Json json = Authored::Load("data", path, "data");
  if (json.is_null()) return false;
  try {
    read(json);
    return true;
  } catch (const std::exception& fault) {
    // What `read` filled in before it threw is not undone.
    Log::Error("data/{}.json: {}", path, fault.what());
    return false;
  }
}

}  // namespace Engine::Resources
