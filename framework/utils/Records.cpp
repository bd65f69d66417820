#include "framework/utils/Records.h"

#include "engine/storage/Settings.h"
#include "framework/files/FileManager.h"
#include "framework/utils/Resources.h"

namespace OrvikCore::Utils::RecordDetail {
namespace {

bool IsGiven(const std::string& value, const char* argument, const char* source, const std::type_info& type) {
  if (!value.empty()) return true;
  SystemLogError("TryLoadSerializableClassFrom{}<{}>: {} is null or empty!", source, FullTypeName(type), argument);
  return false;
}

std::optional<std::string> UnlessEmpty(std::string text) {
  return text.empty() ? std::nullopt : std::optional(std::move(text));
}

}  // namespace

std::optional<std::string> FromSettingStore(const std::string& settingStoreKey, const std::type_info& type) {
  if (!IsGiven(settingStoreKey, "settingStoreKey", "SettingStore", type)) return std::nullopt;
  return UnlessEmpty(Engine::Settings::GetString(settingStoreKey));
}

std::optional<std::string> FromSharedTextFile(const std::string& fileName, const std::type_info& type) {
  if (!IsGiven(fileName, "fileName", "SharedTextFile", type)) return std::nullopt;
  std::string content;
  FileManager::Instance->TryLoadSharedTextFile(fileName, content);
  return UnlessEmpty(std::move(content));
}

std::optional<std::string> FromResources(const std::string& path, const std::type_info& type) {
  if (!IsGiven(path, "path", "Resources", type)) return std::nullopt;
  const auto asset = LoadFromResources<TextAsset>(path);
  return asset ? std::optional(asset->text) : std::nullopt;
}

bool Read(const std::string& dataString, const Engine::Fields& fields, const std::type_info& type) {
  if (!IsGiven(dataString, "dataString", "String", type)) return false;
  std::string error;
  if (Engine::JsonAccess::ReadRecord(dataString, fields, &error)) return true;
  const std::string name = FullTypeName(type);
  SystemLogError("TryLoadSerializableClassFromString<{}> dataString[{}] Exception[{}]", name, dataString, error);
  SystemLogError("TryLoadSerializableClassFromString<{}>: object is null! dataString[{}]", name, dataString);
  return false;
}

}  // namespace OrvikCore::Utils::RecordDetail
