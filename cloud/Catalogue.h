#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "cloud/analytics/LibraryTypes.h"

namespace OrvikCore::OrvikCloud {

/// What requests and analytics ask about the catalogue of games, which lives above this folder and connects itself
/// here. Until it does, the answers are those of a first start without a network.
struct Catalogue final {
  static inline std::function<bool()> IsReady = [] { return false; };
  static inline std::function<bool()> IsGameInReview = [] { return true; };
  static inline std::function<bool()> ShouldSendAnalyticsEvents = [] { return false; };
  /// None while no catalogue is loaded.
  static inline std::function<std::optional<int64_t>()> PublishTimestamp = [] { return std::nullopt; };
  static inline std::function<std::vector<int>()> GetInstalledGames = [] { return std::vector<int>(); };
  static inline std::function<Library::LibraryType()> CurrentLibraryType = [] { return Library::LibraryType::Regular; };
};

}  // namespace OrvikCore::OrvikCloud
