#pragma once

#include <map>
#include <set>

#include "engine/core/Fields.h"

namespace OrvikCore::RemoteTexturesGC {

using TextureNames = std::set<std::string>;

/// The textures that each consumer needs. It is stored as a list, and worked on as `HashedData`.
class RemoteTexturesGCData final {
 public:
  std::map<std::string, TextureNames> HashedData;

  void OnBeforeSerialize();
  void OnAfterDeserialize();
  void Describe(Engine::Fields& fields) { fields("_items", _items); }

 private:
  struct Item {
    std::string key;
    std::vector<std::string> textureNames;

    void Describe(Engine::Fields& fields) {
      fields("key", key);
      fields("textureNames", textureNames);
    }
  };

  std::vector<Item> _items;
};

}  // namespace OrvikCore::RemoteTexturesGC
