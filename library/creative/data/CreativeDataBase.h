#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "shell/settings/SceneName.h"

namespace OrvikCore::Creative::Serializable {

/// What the record of every creative holds: where it shows, and when it may pop up by itself.
class CreativeDataBase {
 public:
  struct State {
    void Describe(Engine::Fields& fields) { fields("autoPopLastShowTime", autoPopLastShowTime); }

    int64_t autoPopLastShowTime = 0;
  };

  virtual ~CreativeDataBase() = default;

  /// The user came from one of its sources, and its cooldown is over.
  bool ShouldShowAutoPopNow() const;
  /// Starts the cooldown.
  void OnShowAutoPop() const;
  std::set<Analytics::SceneName> GetAutoPopSources() const;

  virtual void Describe(Engine::Fields& fields);

  int id = 0;
  /// The creative's version. A new one starts with fresh stored states.
  int64_t timestamp = 0;
  int64_t offerDuration = 0;
  std::string widgetAreaType;
  int widgetAreaTypeOrder = 0;
  bool hasWidget = false;
  bool hasPopup = false;
  bool showPopupFirst = false;
  std::vector<std::string> autoPopSources;
  int64_t autoPopCooldown = 0;
  int64_t startDate = 0;
  int64_t endDate = 0;

  /// The id of the chosen game or bundle, once there is one.
  std::string ExtraDataForTracking;

 protected:
  /// The stored-settings key of one of this creative's states.
  std::string StateKey(std::string_view kind) const;
};

}  // namespace OrvikCore::Creative::Serializable
