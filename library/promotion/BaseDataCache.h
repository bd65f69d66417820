#pragma once

#include "engine/storage/Settings.h"
#include "framework/utils/Records.h"
#include "library/common/BuildCache.h"

/// Keeps base data between runs, under a manager's `Keys`.
namespace OrvikCore::BaseDataCache {

/// An empty record when there is none. What another build has stored is dropped.
template <class Keys, class Data>
void Load(Data& baseData) {
  DropCacheOfOtherBuild(Keys::BASE_DATA, Keys::LAST_BUILD_NUMBER);
  Utils::TryLoadSerializableClassFromSettingStore(Keys::BASE_DATA, baseData);
}

template <class Keys, class Data>
void Store(const Data& baseData) {
  Engine::Settings::SetString(Keys::BASE_DATA, Engine::ToJson(baseData));
  Engine::Settings::SetString(Keys::LAST_LANGUAGE_REQUEST, baseData.requestedLanguageCode);
}

}  // namespace OrvikCore::BaseDataCache
