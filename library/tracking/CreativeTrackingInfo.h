#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "library/creative/data/CreativeType.h"

namespace OrvikCore::Creative {

/// The content of the creatives' tracking file. The maker's other apps read and write it too, so its format is fixed.
struct CreativeTrackingInfo {
  /// One call to action that was carried out.
  struct Item {
    std::string TypeName() const { return Engine::EnumName(creativeType); }
    int64_t GetConversionPeriod() const;
    std::optional<int> GameTarget() const { return TargetIf(CreativeType::CrossPromotion); }
    std::optional<int> BundleTarget() const { return TargetIf(CreativeType::BundleCrossPromotion); }
    std::optional<int> TargetIf(CreativeType type) const;
    void ReportConversion() const;

    void Describe(Engine::Fields& fields);

    std::string uniqueId;
    int inOrvikcoreVersion = 0;
    int inGameId = 0;
    int creativeId = 0;
    int64_t creativeTimestamp = 0;
    std::string sceneName;
    /// Unix seconds.
    int64_t timeOfCTA = 0;
    CreativeType creativeType{};
    /// The id of the promoted game or bundle, if there is one.
    std::vector<int> extraParams;
    std::string extraData;
  };

  void Describe(Engine::Fields& fields) { fields("items", items); }

  std::vector<Item> items;
};

}  // namespace OrvikCore::Creative
