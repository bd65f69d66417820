/*
 * Converts between the map used at run time and the list that is serialized. Each direction
 * rebuilds its target from nothing, so repeated calls add no duplicates.
 */
#include "framework/textures/RemoteTexturesGCData.h"

namespace OrvikCore::RemoteTexturesGC {

void RemoteTexturesGCData::OnBeforeSerialize() {
  _items.clear();
  for (const auto& [key, names] : HashedData) _items.push_back({key, {names.begin(), names.end()}});
}

void RemoteTexturesGCData::OnAfterDeserialize() {
  HashedData.clear();
  for (const Item& item : _items) HashedData[item.key] = {item.textureNames.begin(), item.textureNames.end()};
  _items.clear();
}

}  // namespace OrvikCore::RemoteTexturesGC
