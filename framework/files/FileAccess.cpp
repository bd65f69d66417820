#include "framework/files/FileAccess.h"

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
  if (Engine::Files::Exists(path)) return Delete(operation, path);
  if (logErrorIfNotExist) Utils::SystemLogError("fileName {} doesn't exists!", fileName);
  return false;
}

std::string ParentFolder(const std::string& path) { return path.substr(0, path.rfind('/')); }

std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace OrvikCore::FileAccess
