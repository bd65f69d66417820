#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Fields.h"

/// The packaged files. Typed assets load themselves: `Sprite::Load`, `Atlas::Load`, `Texture::Load`, `Template::Load`.
namespace Engine::Resources {

/// ../share/pizzeria from the running program, unless set otherwise.
const std::string& Root();
void SetRoot(std::string folder);

/// The full name of a file like "sounds/Bite 1.wav". Empty for a path that would leave the folder.
std::string FileOf(const std::string& relativePath);
/// None when it is missing.
std::optional<std::string> ReadFile(const std::string& relativePath);
/// The content of data/`path`.json or data/`path`.txt.
std::optional<std::string> LoadText(const std::string& path);

/// Reads data/`path`.json, with "base" and "with" applied as in templates. False when it is missing; faults in it are
/// logged with the file's name.
bool LoadData(const std::string& path, const std::function<void(const Json&)>& read);

/// Fills an authored record, which may name sprites and templates, from data/`path`.json.
template <class Record>
bool LoadRecord(const std::string& path, Record& record) {
  return LoadData(path, [&record](const Json& json) { Codec<Record>::Read(record, json, {}); });
}

/// The same for a record that its users share, and that leaves memory with the last of them.
template <class Record>
std::shared_ptr<const Record> LoadShared(const std::string& path) {
  static std::map<std::string, std::weak_ptr<const Record>> cache;
  if (auto known = cache[path].lock()) return known;
  auto record = std::make_shared<Record>();
  if (!LoadRecord(path, *record)) return nullptr;
  cache[path] = record;
  return record;
}

}  // namespace Engine::Resources
