#include "framework/keychain/EditorKeychain.h"

#include <nlohmann/json.hpp>

#include "device/Phone.h"
#include "engine/core/Json.h"
#include "engine/storage/Files.h"
#include "framework/files/FileAccess.h"
#include "framework/utils/JsonValues.h"

namespace OrvikCore {
namespace {

std::string StoreFile() {
  const std::string& dataFolder = Device::Phone::Current().GetAppInfo().filesFolder;
  return FileAccess::ParentFolder(dataFolder) + "/SharedKeychain/SharedKeychain.json";
}

bool Save(const Engine::Json& values) {
  return Engine::Files::Write(StoreFile(), Engine::DumpJson(values), /*ownerOnly=*/true);
}

Engine::Json Load() {
  if (!Engine::Files::Exists(StoreFile())) Save(Engine::Json::object());
  Engine::Json values = Engine::ParseJson(Engine::Files::Read(StoreFile()).value_or(""));
  return values.is_object() ? values : Engine::Json::object();
}

}  // namespace

std::string EditorKeychain::GetString(const std::string& key) {
  return Utils::CastValueFromJson<std::string>(Load()[key]);
}

bool EditorKeychain::SetString(const std::string& key, const std::string& value) {
  Engine::Json values = Load();
  values[key] = value;
  return Save(values);
}

bool EditorKeychain::DeleteKey(const std::string& key) {
  Engine::Json values = Load();
  values.erase(key);
  return Save(values);
}

}  // namespace OrvikCore
