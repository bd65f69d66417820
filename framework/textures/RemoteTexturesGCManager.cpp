/*
 * Tracks which textures each key needs and deletes files that have fallen out of use. A new set
 * replaces the key's old one, the old names are checked against the sets of all keys, and the
 * result is saved as JSON in the settings. The data is loaded on first use if LoadData has not
 * run.
 */
#include "framework/textures/RemoteTexturesGCManager.h"

#include "engine/storage/Settings.h"
#include "framework/files/FileManager.h"
#include "framework/textures/RemoteTexturesManager.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Platform.h"
#include "framework/utils/Records.h"

namespace OrvikCore::RemoteTexturesGC {

void RemoteTexturesGCManager::LoadData() {
  Utils::TryLoadSerializableClassFromSettingStore(Keys::DATA, _data.emplace());
  _data->OnAfterDeserialize();
}

void RemoteTexturesGCManager::SetRequeredTextues(const std::string& key, TextureNames textureNames,
                                                 bool areSharedTextures) {
  // The new set must be in place before the check. If a key goes from {x, y} to {y, z}, y is found
  // in the new set and stays, while x is deleted unless another key lists it.
  const TextureNames previous = std::exchange(Data().HashedData[key], std::move(textureNames));
  const int count = DeleteUnusedTexturesFrom(previous, areSharedTextures);
  if (count > 0 && Utils::IsEditor()) {
    Utils::SystemLog("RemoteTexturesGC: Deleted [{}] unused textures for key[{}]", count, key);
  }
  Data().OnBeforeSerialize();
  Engine::Settings::SetString(Keys::DATA, Engine::ToJson(Data()));
}

int RemoteTexturesGCManager::DeleteUnusedTexturesFrom(const TextureNames& textureNames, bool areSharedTextures) {
  int count = 0;
  for (const std::string& name : textureNames) {
    const auto needsIt = [&name](const auto& consumer) { return consumer.second.contains(name); };
    if (std::ranges::any_of(Data().HashedData, needsIt)) continue;
    FileManager& files = *FileManager::Instance;
    if (areSharedTextures ? files.DeleteSharedTexture(name, false) : files.DeleteTexture(name, false)) ++count;
    // Forgets the earlier success, so that a later RequestTexture does not hand out the name of a
    // deleted file.
    RemoteTexturesManager::Instance->RemoveTextureNameFromSuccededCollection(name);
  }
  return count;
}

RemoteTexturesGCData& RemoteTexturesGCManager::Data() {
  if (!_data) LoadData();
  return *_data;
}

}  // namespace OrvikCore::RemoteTexturesGC
