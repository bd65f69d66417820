/*
 * Keeps counters, 64-bit numbers and a flag in the engine's settings store, each under a text key.
 */
#include "framework/utils/SettingStore.h"

#include "engine/storage/Settings.h"
#include "framework/utils/Numbers.h"

namespace OrvikCore::Utils {

using Engine::Settings;

void IncrementSettingStoreInt(const std::string& key) { Settings::SetInt(key, Settings::GetInt(key) + 1); }

void SetLongSettingStore(const std::string& key, int64_t value) { Settings::SetString(key, std::to_string(value)); }

int64_t GetLongSettingStore(const std::string& key, int64_t defaultValue) {
  // A text that yields no number falls back to the default just as a missing one does.
  return ParseNumber<int64_t>(Settings::GetString(key)).value_or(defaultValue);
}

void OnGamePlaySessionEnded() { IncrementSettingStoreInt("orvikcore_finish_game"); }

// Any value but 1 keeps the button, a key never set included.
bool ShouldRateUsButtonBeVisible() { return Settings::GetInt(HIDE_RATE_US_FOREVER_KEY) != 1; }

}  // namespace OrvikCore::Utils
