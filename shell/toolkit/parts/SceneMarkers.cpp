/*
 * Reads a JSON object into a map from whole number to offset, replacing what the map held.
 */
#include "shell/toolkit/parts/SceneMarkers.h"

#include <charconv>

void Index_Offset::ReadJson(const Engine::Json& json, const Engine::ReadContext&) {
  offsets.clear();
  Engine::JsonAccess::ForEachMember(json, [this](const std::string& key, const Engine::Json& offset) {
    int index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    // Parsing "3a" yields 3 without an error, so the end must be checked too.
    if (error != std::errc() || end != key.data() + key.size()) throw Engine::FieldError(key + " is no index");
    Engine::ReadValue(offset, offsets[index]);
  });
}
