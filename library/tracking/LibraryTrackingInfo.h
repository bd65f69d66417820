#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cloud/analytics/LibraryTypes.h"
#include "engine/core/Fields.h"

namespace OrvikCore::Library {

/// The content of the library's tracking file. The maker's other apps read and write it too, so its format is fixed.
struct LibraryTrackingInfo {
  /// One tap on a game page's button.
  struct Item {
    std::string TypeName() const { return Engine::EnumName(userActionType); }
    int64_t GetConversionPeriod() const;
    std::optional<int> GameTarget() const;
    std::optional<int> BundleTarget() const;
    void ReportConversion() const;

    void Describe(Engine::Fields& fields);

    std::string uniqueId;
    int inOrvikcoreVersion = 0;
    int inGameId = 0;
    int sectionId = 0;
    int targetGameId = 0;
    int64_t libraryPublishTimestamp = 0;
    LibraryType libraryType{};
    /// Unix seconds.
    int64_t timeOfCTA = 0;
    UserActionType userActionType{};
    /// The scene before the library, as the name of a `SceneName`.
    std::string source;
  };

  void Describe(Engine::Fields& fields) { fields("items", items); }

  std::vector<Item> items;
};

}  // namespace OrvikCore::Library
