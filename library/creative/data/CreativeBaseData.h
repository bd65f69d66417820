#pragma once

#include "library/creative/data/CreativeType.h"
#include "library/promotion/BaseData.h"

namespace OrvikCore::Creative {

/// The texts and conversion periods of the creatives.
struct CreativeBaseData : BaseData {
  struct ConversionPeriod {
    void Describe(Engine::Fields& fields) {
      fields("creativeType", creativeType);
      fields("period", period);
    }

    std::string creativeType;
    int64_t period = 0;
  };

  /// For how many seconds after a call to action the start of the promoted game counts as a conversion.
  int64_t GetConversionPeriod(CreativeType creativeType) const;
  void Describe(Engine::Fields& fields);

  int creativeVersion = 0;
  std::vector<ConversionPeriod> conversionPeriods;
};

}  // namespace OrvikCore::Creative
