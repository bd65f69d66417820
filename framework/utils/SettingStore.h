#pragma once

#include <cstdint>
#include <string>

namespace OrvikCore::Utils {

/// A missing key counts as 0.
void IncrementSettingStoreInt(const std::string& key);

/// The store's integers have 32 bits, so these are kept as decimal texts.
void SetLongSettingStore(const std::string& key, int64_t value);
int64_t GetLongSettingStore(const std::string& key, int64_t defaultValue);

/// Counts a finished play session.
void OnGamePlaySessionEnded();

/// Set to 1 when the user wants no more rating prompts.
inline constexpr const char* HIDE_RATE_US_FOREVER_KEY = "orvikcore_hide_rate_us_forever";
bool ShouldRateUsButtonBeVisible();

}  // namespace OrvikCore::Utils
