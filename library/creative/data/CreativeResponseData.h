/*
 * Holds a whole creative reply as it is loaded, before Parse turns its items into models.
 */
#pragma once

#include "library/creative/data/CreativeBaseData.h"
#include "library/promotion/TypedItem.h"

namespace OrvikCore::Creative::Serializable {

using CreativeDataItem = TypedItem;

/// The "creative_data" of an analytics reply.
struct CreativeResponseData {
  void Describe(Engine::Fields& fields) {
    fields("sceneName", sceneName);
    fields("list", list);
    fields("baseData", baseData);
    fields("maxAutoPopsAmount", maxAutoPopsAmount);
  }

  std::string sceneName;
  // An entry can be empty; Parse logs it and goes on with the next.
  std::vector<std::optional<CreativeDataItem>> list;
  CreativeBaseData baseData;
  int maxAutoPopsAmount = 0;
};

}  // namespace OrvikCore::Creative::Serializable
