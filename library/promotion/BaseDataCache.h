#pragma once

#include "engine/storage/Settings.h"
#include "framework/utils/Records.h"
#include "shell/settings/SettingsManager.h"

/// Keeps base data between runs, under a manager's `Keys`.
namespace OrvikCore::BaseDataCache {

/// An empty record when there is none. What another build has stored is dropped.
template <class Keys, class Data>
void Load(Data& baseData) {
  const int buildNumber = SettingsManager::Instance->MainSettings().bundleVersionCode;
  if (Engine::Settings::GetInt(Keys::LAST_BUILD_NUMBER) != buildNumber) {
    Engine::Settings::DeleteKey(Keys::BASE_DATA);
    Engine::Settings::SetInt(Keys::LAST_BUILD_NUMBER, buildNumber);
  }
  Utils::TryLoadSerializableClassFromSettingStore(Keys::BASE_DATA, baseData);
}

template <class Keys, class Data>
void Store(const Data& baseData) {
  Engine::Settings::SetString(Keys::BASE_DATA, Engine::ToJson(baseData));
  Engine::Settings::SetString(Keys::LAST_LANGUAGE_REQUEST, baseData.requestedLanguageCode);
}

}  // namespace OrvikCore::BaseDataCache
