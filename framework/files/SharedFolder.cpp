#include "framework/files/SharedFolder.h"

#include "engine/storage/Files.h"
#include "framework/files/AndroidFileManager.h"
#include "framework/files/FileAccess.h"
#include "framework/platform/IOSOrvikAPI.h"
#include "framework/utils/Downloads.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Platform.h"

namespace OrvikCore {
namespace {

using FileAccess::Require;
using Utils::IsAndroidBuild;
using Utils::SystemLog;

bool HasFileName(const std::string& fileName) { return Require(!fileName.empty(), "fileName is null or empty"); }

}  // namespace

void SharedFolder::FindSharedFolder(const std::string& dataFolder) {
  if (!Utils::IsEditor()) {
    if (Utils::IsIOS()) _sharedFolderPath = IOSOrvikAPI::GetAppGroupSharedFolder();
  } else if (!dataFolder.empty()) {
    _sharedFolderPath = FileAccess::ParentFolder(dataFolder) + "/" + Device::FileProvider::SHARED_FOLDER;
    FileAccess::MakeFolder("Create SharedFiles Directory", _sharedFolderPath);
  }
}

bool SharedFolder::TryLoadSharedTextFile(const std::string& fileName, std::string& content) {
  content.clear();
  if (!HasFileName(fileName) || !HasSharedFolder()) return false;

  std::optional<std::string> text;
  if (IsAndroidBuild()) {
    if (!AndroidFileManager::Instance->TextFileExists(fileName)) return false;
    text = AndroidFileManager::Instance->GetText(fileName);
    if (!text) SystemLog("content is null for fileName[{}]", fileName);
  } else if (const std::string path = GetSharedTextFilePath(fileName);
             FileAccess::Exists("TryLoadSharedTextFile", path) == true) {
    text = FileAccess::Read("TryLoadSharedTextFile", path);
  }
  content = text.value_or("");
  return text.has_value();
}

bool SharedFolder::SaveSharedTextFile(const std::string& fileName, const std::optional<std::string>& content) {
  if (!Require(content.has_value(), fmt::format("content is null! fileName[{}]", fileName))) return false;
  if (IsAndroidBuild()) return AndroidFileManager::Instance->SaveFileText(fileName, *content);
  return HasSharedFolder() &&
         FileAccess::Write("SaveSharedTextFile", SetPrivatePathIfNeeded(GetSharedTextFilePath(fileName)), *content);
}

bool SharedFolder::DeleteSharedTextFile(const std::string& fileName, bool logErrorIfNotExist) {
  if (IsAndroidBuild()) return AndroidFileManager::Instance->DeleteFile(fileName, logErrorIfNotExist);
  return HasSharedFolder() && FileAccess::DeleteExisting("DeleteSharedTextFile", GetSharedTextFilePath(fileName),
                                                         fileName, logErrorIfNotExist);
}

Engine::Routine SharedFolder::TryLoadSharedAudioClip(std::string fileName,
                                                     std::function<void(Engine::AudioClipPtr)> assign) {
  const std::string path = GetSharedAudioClipPath(fileName);
  Engine::AudioClipPtr clip;
  if (HasFileName(fileName) && SupportsAudio("TryLoadSharedAudioClip") && Engine::Files::Exists(path)) {
    const auto keep = [&clip](Engine::AudioClipPtr loaded, const std::string&) { clip = std::move(loaded); };
    co_await Utils::DownloadAudioClip(path, keep, {}, Utils::AddressKind::WebOrLocalFile);
    if (!clip) SystemLog("content is null for fileName[{}] in path[{}]", fileName, path);
  }
  assign(clip);
}

bool SharedFolder::SaveSharedAudioClip(const std::string& fileName, const std::string& data) {
  return Require(!data.empty(), fmt::format("data is null! fileName[{}]", fileName)) &&
         SupportsAudio("SaveSharedAudioClip") &&
         FileAccess::Write("SaveSharedAudioClip", SetPrivatePathIfNeeded(GetSharedAudioClipPath(fileName)), data);
}

bool SharedFolder::DeleteSharedAudioClip(const std::string& fileName, bool logErrorIfNotExist) {
  return SupportsAudio("DeleteSharedAudioClip") &&
         FileAccess::DeleteExisting("DeleteSharedAudioClip", GetSharedAudioClipPath(fileName), fileName,
                                    logErrorIfNotExist);
}

bool SharedFolder::HasSharedFolder() const {
  return Require(IsAndroidBuild() || !_sharedFolderPath.empty(), "sharedFolderPath is null or empty");
}

bool SharedFolder::SupportsAudio(const char* operation) const {
  return Require(!IsAndroidBuild(), fmt::format("{}: ANDROID NOT SUPPORTED!", operation)) && HasSharedFolder();
}

std::string SharedFolder::SetPrivatePathIfNeeded(const std::string& path) {
  if (!Utils::IsIOS() || Utils::IsEditor()) return path;
  return (path.starts_with('/') ? "/private" : "/private/") + path;
}

}  // namespace OrvikCore
