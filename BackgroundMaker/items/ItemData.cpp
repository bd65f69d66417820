/*
 * Converts placed items to and from their stored JSON. `Parse` reads record by record, and
 * `ReadItem` turns down values outside the limits, so a bad record costs one item and not the
 * room.
 */
#include "BackgroundMaker/items/ItemData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace BackgroundMaker {

using namespace Engine;

namespace {

// Far beyond what play can reach, and far within what the arithmetic on them can hold.
constexpr float MIN_SCALE = 0.01f, MAX_SCALE = 100, MAX_DISTANCE = 1000;
constexpr int MAX_ORDER = 1'000'000'000;

ItemData ReadItem(const Json& json) {
  ItemData data;
  Codec<ItemData>::Read(data, json, {.isStrict = false});
  const float scale = data.SpriteRendererLocalScale.x;
  if (scale < MIN_SCALE || scale > MAX_SCALE || Length(data.Position) > MAX_DISTANCE ||
      data.SortingOrder < -MAX_ORDER || data.SortingOrder > MAX_ORDER) {
    // The same error type as for an unreadable field, so `Parse` drops the record in either case.
    throw FieldError("a value is out of range");
  }
  return data;
}

}  // namespace

void ItemData::Describe(Fields& fields) {
  // These names are the stored keys; after renaming one, rooms that are already saved would lose
  // that value.
  fields("SpriteRendererLocalScale", SpriteRendererLocalScale);
  fields("Position", Position);
  fields("IsFlipped", IsFlipped);
  fields("SortingOrder", SortingOrder);
  fields("LargeItemID", LargeItemID);
  fields("ID", ID);
  fields("ItemModelID", ItemModelID);
  fields("CategoryType", CategoryType);
}

ItemDataList ItemDataList::Parse(const std::string& text) {
  // Nothing stored gives an empty room without an error in the log.
  if (text.empty()) return {};
  const Json json = ParseJson(text);
  // Indexing a const JSON object with a missing key is undefined, so `contains` has to come first.
  if (!json.contains("ItemDatas") || !json["ItemDatas"].is_array()) {
    Log::Error("The saved room cannot be read, so the room starts empty");
    return {};
  }
  ItemDataList list;
  for (const Json& record : json["ItemDatas"]) {
    try {
      list.ItemDatas.push_back(ReadItem(record));
    } catch (const FieldError& fault) {
      Log::Error("A saved item is damaged and is left out: {}", fault.what());
    }
  }
  return list;
}

}  // namespace BackgroundMaker
