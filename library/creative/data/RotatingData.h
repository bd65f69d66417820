#pragma once

#include <algorithm>
#include <optional>

#include "engine/storage/Settings.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Records.h"
#include "library/creative/data/CreativeDataSimpleBase.h"

namespace OrvikCore::Creative::Serializable {

/// A creative that promotes one of several catalogue entries, and moves on to the next as time passes.
class RotatingData : public CreativeDataSimpleBase {
 public:
  enum class CTAType { LibraryGamePage = 0, Popup = 1 };

  struct Assets {
    void Describe(Engine::Fields& fields) {
      fields("widget", widget);
      fields("popup", popup);
    }

    std::string widget, popup;
  };

  struct Candidate {
    int id = 0;
    Assets assets;
  };

  /// The choice is made once for the record. None when no candidate passes its filters.
  virtual const Candidate* GetCandidateToShow() = 0;
  /// The chosen entry's id, or 0.
  int GetIdToShow();
  /// The pictures of every candidate that is left.
  virtual std::vector<Assets> GetAllAssets() const = 0;
  /// What log lines call a candidate.
  virtual const char* CandidateName() const = 0;

  CTAType GetCTAType() const;
  void Describe(Engine::Fields& fields) override;

  int64_t rotationInterval = 0;
  std::string ctaType;
  bool showLogo = false;
  /// "Installed" or "Uninstalled"; anything else keeps all.
  std::string filter;

 protected:
  /// A reply's list can have holes.
  template <class Entry>
  using List = std::vector<std::optional<Entry>>;

  struct Rotation {
    int index = 0;
    int64_t setTime = 0;
  };

  /// Drops the entries that the filter does not keep. False when none is left.
  template <class Entry, class IsInstalled>
  bool ApplyFilter(List<Entry>& entries, const char* listName, IsInstalled isInstalled) {
    if (entries.empty()) {
      if (!_didCallGetGameToShowOnce) Utils::SystemLogError("{0} == null || {0}.Length == 0", listName);
      return false;
    }
    _didCallGetGameToShowOnce = true;
    if (filter == "Installed" || filter == "Uninstalled") {
      const bool keepsInstalled = filter == "Installed";
      std::erase_if(entries, [&](const auto& entry) { return !entry || isInstalled(entry->id) != keepsInstalled; });
    }
    return !entries.empty();
  }

  /// The entry that is due, by the `State` stored for this creative.
  template <class State, class Entry>
  std::optional<Entry> Rotate(const List<Entry>& entries, std::string_view stateKind) {
    State state;
    const bool isStored = Utils::TryLoadSerializableClassFromSettingStore(StateKey(stateKind), state);
    const std::optional<Entry>& due = entries[Advance(state, isStored, entries.size())];
    Engine::Settings::SetString(StateKey(stateKind), Engine::ToJson(state));
    if (due) {
      ExtraDataForTracking = std::to_string(due->id);
    } else {
      Utils::SystemLogError("{} == null", CandidateName());
    }
    return due;
  }

  template <class Entry>
  static std::vector<Assets> AssetsOf(const List<Entry>& entries) {
    std::vector<Assets> all;
    for (const auto& entry : entries) {
      if (entry) all.push_back(entry->assets);
    }
    return all;
  }

 private:
  size_t Advance(Rotation& rotation, bool isStored, size_t count) const;

  bool _didCallGetGameToShowOnce = false;
};

}  // namespace OrvikCore::Creative::Serializable
