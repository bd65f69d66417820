/*
 * Decides whether a creative may pop up by itself, from the scene the user came from and the
 * stored time of its last auto-pop. OnShowAutoPop writes the state that ShouldShowAutoPopNow
 * reads, so it has to be called on each auto-pop for the cooldown to work.
 */
#include "library/creative/data/CreativeDataBase.h"

#include "cloud/analytics/AnalyticsManager.h"
#include "engine/storage/Settings.h"
#include "framework/utils/Enums.h"
#include "framework/utils/Records.h"
#include "library/common/Elapsed.h"

namespace OrvikCore::Creative::Serializable {

void CreativeDataBase::Describe(Engine::Fields& fields) {
  fields("id", id);
  fields("timestamp", timestamp);
  fields("offerDuration", offerDuration);
  fields("widgetAreaType", widgetAreaType);
  fields("widgetAreaTypeOrder", widgetAreaTypeOrder);
  fields("hasWidget", hasWidget);
  fields("hasPopup", hasPopup);
  fields("showPopupFirst", showPopupFirst);
  fields("autoPopSources", autoPopSources);
  fields("autoPopCooldown", autoPopCooldown);
  fields("startDate", startDate);
  fields("endDate", endDate);
}

bool CreativeDataBase::ShouldShowAutoPopNow() const {
  if (!showPopupFirst) return false;
  if (!GetAutoPopSources().contains(Analytics::AnalyticsManager::Instance->PreviousSceneName)) return false;
  State state;
  const bool hasPopped = Utils::TryLoadSerializableClassFromSettingStore(StateKey("Base"), state);
  // A creative without a stored state has not popped yet and may do so at once. With a cooldown of
  // 3600, exactly 3600 seconds is still too early.
  return !hasPopped || SecondsSince(state.autoPopLastShowTime) > static_cast<double>(autoPopCooldown);
}

void CreativeDataBase::OnShowAutoPop() const {
  Engine::Settings::SetString(StateKey("Base"), Engine::ToJson(State{Engine::Time::UtcSeconds()}));
}

// Unknown scene names are dropped and duplicates merge. An empty result means no auto-pop at all.
std::set<Analytics::SceneName> CreativeDataBase::GetAutoPopSources() const {
  std::set<Analytics::SceneName> scenes;
  for (const std::string& name : autoPopSources) {
    if (Analytics::SceneName scene; Utils::TryGetEnumFromString(name, scene)) scenes.insert(scene);
  }
  return scenes;
}

// Kind "Base", id 7 and timestamp 50 give "OrvikCore_Creative_Base_Status_7_50". The kind keeps
// the cooldown apart from the rotation state.
std::string CreativeDataBase::StateKey(std::string_view kind) const {
  return fmt::format("OrvikCore_Creative_{}_Status_{}_{}", kind, id, timestamp);
}

}  // namespace OrvikCore::Creative::Serializable
