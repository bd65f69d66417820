#include "framework/files/FileAccess.h"

#include "device/DeviceError.h"
#include "device/Phone.h"
#include "engine/storage/Files.h"
#include "framework/utils/Logging.h"

namespace OrvikCore::FileAccess {
namespace {

bool Checked(bool succeeded, std::string_view operation, const std::string& path) {
  if (!succeeded)
    Utils::SystemLogError("{}: Failed! path[{}] Exception[{}]", operation, path, Engine::Files::LastError());
  return succeeded;
}

}  // namespace

std::string FilesFolder() {
  try {
    return Device::Phone::Current().GetAppInfo().filesFolder;
  } catch (const Device::DeviceError& error) {
    Utils::SystemLogError("FilesFolder: Failed! Exception[{}]", error.what());
    return "";
  }
}

bool Require(bool holds, std::string_view complaint) {
  if (!holds) Utils::SystemLogError(complaint);
  return holds;
}

std::optional<bool> Exists(std::string_view operation, const std::string& path) {
  const auto exists = Engine::Files::TryExists(path);
  Checked(exists.has_value(), operation, path);
  return exists;
}

std::optional<std::string> Read(std::string_view operation, const std::string& path) {
  auto bytes = Engine::Files::Read(path);
  Checked(bytes.has_value(), operation, path);
  return bytes;
}

bool Write(std::string_view operation, const std::string& path, std::string_view bytes) {
  return Checked(Engine::Files::Write(path, bytes), operation, path);
}

bool Delete(std::string_view operation, const std::string& path) {
  return Checked(Engine::Files::Remove(path), operation, path);
}

bool MakeFolder(std::string_view operation, const std::string& path) {
  return Checked(Engine::Files::MakeFolder(path), operation, path);
}

bool DeleteExisting(std::string_view operation, const std::string& path, const std::string& fileName,
                    bool logErrorIfNotExist) {
  const auto exists = Exists(operation, path);
  if (exists == true) return Delete(operation, path);
  if (exists == false && logErrorIfNotExist) Utils::SystemLogError("fileName {} doesn't exists!", fileName);
  return false;
}

std::string ParentFolder(const std::string& path) { return path.substr(0, path.rfind('/')); }

std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace OrvikCore::FileAccess
