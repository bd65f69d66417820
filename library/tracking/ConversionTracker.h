#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "cloud/analytics/EventInfo.h"
#include "framework/files/FileManager.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Platform.h"
#include "framework/utils/Records.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/common/Elapsed.h"

namespace OrvikCore::Library {

/// The flow that both trackers follow, over one of the files that the maker's apps share. An object is one batch of
/// operations: it reads the file once, and writes it back when it has removed something.
///
/// `Info` is the file's record, a list of `items`. An item has `uniqueId`, `inGameId` and `timeOfCTA`, and gives
/// `TypeName()`, `GetConversionPeriod()`, `GameTarget()` and `BundleTarget()` (none unless it promotes one), and
/// `ReportConversion()`.
template <class Info>
class ConversionTracker final {
 public:
  using Item = Info::Item;

  /// `name` begins the lines that an editor run logs.
  ConversionTracker(const char* fileName, const char* name) : _fileName(fileName), _name(name) {}

  void RegisterCTA(Item item, const std::string& description) {
    Log(item, "Register", description);
    GetTrackingInfo().items.push_back(std::move(item));
    Save();
  }

  void OnGameStart() {
    HandleTrackingCrossPromotion();
    HandleTrackingBundleCrossPromotion();
    OnFinishOperationsBatch();
  }

  void OnGameResume() {
    if (!LibraryDataManager::Instance->IsReady()) return;
    ClearOldTrackingInfo();
    OnGameStart();
  }

 private:
  /// A missing or unreadable file is an empty one.
  Info& GetTrackingInfo() {
    if (!_trackingInfoForOperationsBatch) {
      Utils::TryLoadSerializableClassFromSharedTextFile(_fileName, _trackingInfoForOperationsBatch.emplace());
    }
    return *_trackingInfoForOperationsBatch;
  }

  static double TimeLeft(const Item& item) {
    return static_cast<double>(item.GetConversionPeriod()) - SecondsSince(item.timeOfCTA);
  }

  template <class Matches>
  std::vector<Item> GetRelevantTrackingInfo(Matches matches) {
    std::vector<Item> relevant;
    for (const Item& item : GetTrackingInfo().items) {
      if (TimeLeft(item) > 0 && matches(item)) relevant.push_back(item);
    }
    return relevant;
  }

  void ClearOldTrackingInfo() {
    RemoveIf([](const Item& item) { return TimeLeft(item) < 0; });
  }

  void HandleTrackingCrossPromotion() {
    const int gameId = Analytics::RunningGameId();
    Convert(GetRelevantTrackingInfo(
        [gameId](const Item& item) { return item.inGameId != gameId && item.GameTarget() == gameId; }));
  }

  void HandleTrackingBundleCrossPromotion() {
    Convert(GetRelevantTrackingInfo([](const Item& item) {
      const std::optional<int> bundleId = item.BundleTarget();
      return bundleId && LibraryDataManager::Instance->IsGameBundleInstalled(*bundleId);
    }));
  }

  /// The newest tap gets the credit, and all of them are spent.
  void Convert(const std::vector<Item>& items) {
    if (items.empty()) return;
    const Item& newest = *std::ranges::max_element(items, {}, &Item::timeOfCTA);
    Log(newest, "Conversion", Engine::ToJson(newest));
    newest.ReportConversion();
    RemoveTrackingInfos(items);
  }

  void RemoveTrackingInfos(const std::vector<Item>& items) {
    std::unordered_set<std::string> uniqueIds;
    for (const Item& item : items) uniqueIds.insert(item.uniqueId);
    RemoveIf([&uniqueIds](const Item& item) { return uniqueIds.contains(item.uniqueId); });
  }

  template <class Matches>
  void RemoveIf(Matches matches) {
    if (std::erase_if(GetTrackingInfo().items, matches) > 0) _didDataChangeOnLastOperationsBatch = true;
  }

  void OnFinishOperationsBatch() {
    if (_didDataChangeOnLastOperationsBatch) Save();
  }

  void Save() { FileManager::Instance->SaveSharedTextFile(_fileName, Engine::ToJson(GetTrackingInfo())); }

  void Log(const Item& item, const char* step, const std::string& description) const {
    if (Utils::IsEditor()) Utils::SystemLog("{}:{}:{}\n{}", _name, item.TypeName(), step, description);
  }

  const char* _fileName;
  const char* _name;
  std::optional<Info> _trackingInfoForOperationsBatch;
  bool _didDataChangeOnLastOperationsBatch = false;
};

}  // namespace OrvikCore::Library
