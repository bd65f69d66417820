#pragma once

#include "engine/storage/Settings.h"
#include "shell/settings/SettingsManager.h"

namespace OrvikCore {

/// Deletes what is stored under `dataKey` unless this build stored it, which `buildNumberKey` records.
inline void DropCacheOfOtherBuild(const char* dataKey, const char* buildNumberKey) {
  const int buildNumber = SettingsManager::Instance->MainSettings().bundleVersionCode;
  if (Engine::Settings::GetInt(buildNumberKey) == buildNumber) return;
  Engine::Settings::DeleteKey(dataKey);
  Engine::Settings::SetInt(buildNumberKey, buildNumber);
}

}  // namespace OrvikCore
