/*
 * Reads the base data and looks up the conversion period of a creative type by name.
 */
#include "library/creative/data/CreativeBaseData.h"

#include "framework/utils/Enums.h"

namespace OrvikCore::Creative {

void CreativeBaseData::Describe(Engine::Fields& fields) {
  fields("creativeVersion", creativeVersion);
  BaseData::Describe(fields);
  fields("conversionPeriods", conversionPeriods);
}

// Entries with an unknown type name are skipped. If a type is listed twice the last one wins: 60
// and then 120 gives 120, and no entry gives 300.
int64_t CreativeBaseData::GetConversionPeriod(CreativeType creativeType) const {
  constexpr int64_t DEFAULT_PERIOD = 300;
  int64_t period = DEFAULT_PERIOD;
  for (const ConversionPeriod& entry : conversionPeriods) {
    CreativeType type;
    if (Utils::TryGetEnumFromString(entry.creativeType, type) && type == creativeType) period = entry.period;
  }
  return period;
}

}  // namespace OrvikCore::Creative
