#include "framework/files/FileManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "framework/files/AndroidFileManager.h"
#include "framework/files/FileAccess.h"
#include "framework/utils/Downloads.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Platform.h"
#include "framework/utils/Sprites.h"

namespace OrvikCore {
namespace {

using Engine::TexturePtr;
using FileAccess::Require;
using Utils::IsAndroidBuild;
using Utils::SystemLog;
using Utils::SystemLogError;

constexpr std::string_view TEXTURE_EXTENSION = ".png";

bool HasName(const std::string& name) { return Require(!name.empty(), "textureName is null or empty!"); }
bool HasNameToLoad(const std::string& name) { return Require(!name.empty(), "textureName is null or empty"); }
bool HasTexture(const std::string& name, const TexturePtr& texture) {
  return Require(texture != nullptr, fmt::format("texture is null! textureName[{}]", name));
}

bool HasBytes(const std::string& name, const std::string& bytes) {
  return Require(!bytes.empty(), fmt::format("textureBytes is null! textureName[{}]", name));
}

bool IsNew(const std::string& name, bool exists) {
  return Require(!exists, fmt::format("Texture {} already exists!", name));
}

bool IsThereToDelete(const std::string& name, bool exists, bool logErrorIfNotExist) {
  if (!exists && logErrorIfNotExist) SystemLogError("Texture {} doesn't exists!", name);
  return exists;
}

std::string TexturePath(std::unordered_map<std::string, std::string>& known, const std::string& folder,
                        const std::string& name) {
  if (!HasName(name)) return "";
  std::string& path = known[name];
  if (path.empty()) path = fmt::format("{}/{}{}", folder, name, TEXTURE_EXTENSION);
  return path;
}

TexturePtr ReadTexture(const char* operation, const std::string& name, const std::string& path) {
  const auto bytes = FileAccess::Read(operation, path);
  if (!bytes) return nullptr;
  if (bytes->empty()) {
    SystemLog("byteArray is null for textureName[{}] in path[{}]", name, path);
    return nullptr;
  }
  TexturePtr texture = Engine::Texture::Decode(*bytes);
  if (!texture) SystemLog("Failed to load image for textureName[{}] in path[{}]", name, path);
  return texture;
}

}  // namespace

void FileManager::OnInstanceCreated() {
  _folderPath = FileAccess::FilesFolder();
  FindSharedFolder(_folderPath);
  Engine::Application::OnLowMemory.Subscribe(this, &FileManager::OnLowMemory);
  Engine::Scenes::OnLoaded.Subscribe(this, [this](Engine::Scene&, Engine::LoadMode mode) {
    if (mode == Engine::LoadMode::Single) OnActiveSceneChanged();
  });
}

void FileManager::OnFirstFrame() {
  LoadFilesList();
  _isReady = true;
}

void FileManager::OnLowMemory() {
  SystemLog("OnLowMemory");
  if (!IsAndroidBuild()) ClearCachedTextures();
}

void FileManager::ClearCachedTextures() {
  _cachedTextures.clear();
  _cachedSharedTextures.clear();
}

void FileManager::StopAndDiscardAllAsyncOperations() {
  StopAllRoutines();
  _sharedTexturesAsyncLoadingInProgress.clear();
}

// Private textures.

void FileManager::LoadFilesList() {
  const std::string stored = Engine::Settings::GetString(SETTINGSTORE_KEY);
  std::string error;
  if (stored.empty() || Engine::FromJson(stored, _nameList, &error)) return;
  SystemLogError("LoadFilesList: Failed! SETTINGSTORE_KEY[{}] Exception[{}]", SETTINGSTORE_KEY, error);
  _nameList = {};
}

void FileManager::SaveFileNamesToSettingStore() const {
  Engine::Settings::SetString(SETTINGSTORE_KEY, Engine::ToJson(_nameList));
}

void FileManager::SetListed(std::string name, bool isListed) {
  std::erase(_nameList.list, name);
  if (isListed) _nameList.list.push_back(name);
  SaveFileNamesToSettingStore();
}

bool FileManager::TryLoadTexture(const std::string& name, TexturePtr& texture) {
  texture = nullptr;
  if (!HasNameToLoad(name)) return false;
  if (const auto cached = _cachedTextures.find(name); cached != _cachedTextures.end()) {
    texture = cached->second;
    return true;
  }
  if (!TextureExists(name)) return false;

  texture = ReadTexture("TryLoadTexture", name, GetTexturePathFromName(name));
  if (!texture) {
    SetListed(name, false);
    return false;
  }
  texture->SetName(name);
  _cachedTextures[name] = texture;
  return true;
}

Engine::SpritePtr FileManager::GetSprite(const std::string& name) {
  if (TexturePtr texture; TryLoadTexture(name, texture)) return Utils::CreateSprite(texture);
  SystemLogError("No texture found with name {}", name);
  return nullptr;
}

bool FileManager::TextureExists(const std::string& name) {
  if (!HasName(name)) return false;
  const bool isListed = std::ranges::count(_nameList.list, name) > 0;
  const bool isPresent = FileExists(GetTexturePathFromName(name), /*isShared=*/false);
  if (isPresent == isListed) return isPresent;

  if (isPresent) {
    SystemLogError("Name {} is NOT in the list but actually exists!", name);
  } else {
    SystemLogError("Name {} is in the list but not actually exists!", name);
  }
  SetListed(name, isPresent);
  return isPresent;
}

void FileManager::SaveTexture(const std::string& name, const TexturePtr& texture) {
  if (HasTexture(name, texture)) SaveTexture(name, Engine::EncodePng(texture->GetPixels()));
}

void FileManager::SaveTexture(const std::string& name, const std::string& bytes) {
  if (HasBytes(name, bytes) && HasName(name) && IsNew(name, TextureExists(name))) WriteTexture(name, bytes);
}

void FileManager::ReplaceTexture(const std::string& name, const TexturePtr& texture) {
  if (HasTexture(name, texture) && HasName(name)) WriteTexture(name, Engine::EncodePng(texture->GetPixels()));
}

void FileManager::WriteTexture(const std::string& name, const std::string& bytes) {
  const std::string path = GetTexturePathFromName(name);
  if (path.empty() || !FileAccess::Write("SaveTexture", path, bytes)) return;
  _cachedFileExistsCheck.erase(path);
  _cachedTextures.erase(name);
  SetListed(name, true);
}

bool FileManager::DeleteTexture(const std::string& name, bool logErrorIfNotExist) {
  if (!IsThereToDelete(name, TextureExists(name), logErrorIfNotExist)) return false;
  const std::string path = GetTexturePathFromName(name);
  if (!FileAccess::Delete("DeleteTexture", SetPrivatePathIfNeeded(path))) return false;
  _cachedFileExistsCheck.erase(path);
  _cachedTextures.erase(name);
  SetListed(name, false);
  return true;
}

// Shared textures.

bool FileManager::TryLoadSharedTexture(const std::string& name, TexturePtr& texture) {
  texture = IsPackagedTexture(name) ? LoadPackagedTexture(name) : nullptr;
  if (texture) return true;
  if (!HasNameToLoad(name) || !HasSharedFolder()) return false;
  texture = CachedSharedTexture(name);
  if (texture) return true;
  if (!SharedTextureExists(name)) return false;

  if (IsAndroidBuild()) {
    texture = AndroidFileManager::Instance->GetTexture2D(name);
    if (!texture) SystemLogError("texture is null");
  } else {
    texture = ReadTexture("TryLoadSharedTexture", name, GetSharedTexturePathFromName(name));
  }
  if (!texture) return false;
  texture->SetName("SharedTexture_" + name);
  _cachedSharedTextures[name] = texture;
  return true;
}

Engine::SpritePtr FileManager::GetSharedSprite(const std::string& name) {
  if (TexturePtr texture; TryLoadSharedTexture(name, texture)) return Utils::CreateSprite(texture);
  SystemLogError("No shared texture found with name {}", name);
  return nullptr;
}

void FileManager::TryLoadSharedTextureAsync(const std::string& name, TextureCallback assign) {
  StartRoutine(TryLoadSharedTextureAsyncInternal(name, std::move(assign)));
}

Engine::Routine FileManager::TryLoadSharedTextureAsyncInternal(std::string name, TextureCallback assign) {
  if (IsPackagedTexture(name)) co_return assign(LoadPackagedTexture(name));
  if (!HasNameToLoad(name) || !HasSharedFolder()) co_return assign(nullptr);
  if (const TexturePtr cached = CachedSharedTexture(name)) co_return assign(cached);

  auto& inProgress = _sharedTexturesAsyncLoadingInProgress;
  if (inProgress.contains(name)) {
    co_await Engine::Until([earlier = inProgress[name]] { return earlier->isDone; });
    co_return assign(CachedSharedTexture(name));
  }
  if (!SharedTextureExists(name)) co_return assign(nullptr);

  const auto request = inProgress[name] = std::make_shared<AsyncTextureRequest>();
  // Shared, because a platform load that this one only joined answers after this routine has ended.
  const auto result = std::make_shared<TexturePtr>();
  co_await ReadSharedTexture(name, [result](TexturePtr texture) { *result = std::move(texture); });

  // The mark goes before the answer, so that a callback which throws cannot leave it behind.
  request->isDone = true;
  inProgress.erase(name);
  if (const TexturePtr& texture = *result) {
    texture->SetName("SharedTexture_Async_" + name);
    _cachedSharedTextures[name] = texture;
  }
  assign(*result);
}

Engine::Routine FileManager::ReadSharedTexture(const std::string& name, TextureCallback onRead) {
  if (IsAndroidBuild()) return AndroidFileManager::Instance->GetTexture2DAsync(name, std::move(onRead));
  return Utils::DownloadTexture("file:///" + GetSharedTexturePathFromName(name), std::move(onRead), {},
                                Utils::AddressKind::WebOrLocalFile);
}

TexturePtr FileManager::CachedSharedTexture(const std::string& name) const {
  const auto cached = _cachedSharedTextures.find(name);
  return cached == _cachedSharedTextures.end() ? nullptr : cached->second;
}

TexturePtr FileManager::LoadPackagedTexture(const std::string& name) {
  if (TexturePtr cached = CachedSharedTexture(name)) return cached;
  TexturePtr texture =
      Engine::Texture::Decode(Engine::Resources::ReadFile(_packagedTexturePaths.at(name)).value_or(""));
  if (texture) _cachedSharedTextures[name] = texture;
  return texture;
}

bool FileManager::SharedTextureExists(const std::string& name) {
  return HasName(name) && FileExists(GetSharedTexturePathFromName(name), /*isShared=*/true);
}

bool FileManager::CanSaveSharedTexture(const std::string& name, const std::string& bytes) {
  return HasBytes(name, bytes) && HasName(name) && HasSharedFolder() && IsNew(name, SharedTextureExists(name));
}

void FileManager::SaveSharedTexture(const std::string& name, const TexturePtr& texture) {
  if (HasTexture(name, texture)) SaveSharedTexture(name, Engine::EncodePng(texture->GetPixels()));
}

void FileManager::SaveSharedTexture(const std::string& name, const std::string& bytes) {
  if (!CanSaveSharedTexture(name, bytes)) return;
  const std::string path = GetSharedTexturePathFromName(name);
  const bool isSaved = IsAndroidBuild() ? AndroidFileManager::Instance->SaveTextureBytes(name, bytes)
                                        : FileAccess::Write("SaveSharedTexture", path, bytes);
  if (isSaved) _cachedFileExistsCheck.erase(path);
}

Engine::Routine FileManager::SaveSharedTextureAsync(std::string name, std::string bytes) {
  if (!IsAndroidBuild()) co_return SaveSharedTexture(name, bytes);
  if (!CanSaveSharedTexture(name, bytes)) co_return;
  // Also dropped beforehand: the save goes through even when this routine is stopped while it waits.
  _cachedFileExistsCheck.erase(GetSharedTexturePathFromName(name));
  co_await AndroidFileManager::Instance->SaveTextureBytesAsync(name, std::move(bytes));
  _cachedFileExistsCheck.erase(GetSharedTexturePathFromName(name));
}

bool FileManager::DeleteSharedTexture(const std::string& name, bool logErrorIfNotExist) {
  if (!IsThereToDelete(name, SharedTextureExists(name), logErrorIfNotExist)) return false;
  const std::string path = GetSharedTexturePathFromName(name);
  const bool isDeleted = IsAndroidBuild()
                             ? AndroidFileManager::Instance->DeleteFile(FileAccess::FileName(path), logErrorIfNotExist)
                             : FileAccess::Delete("DeleteSharedTexture", SetPrivatePathIfNeeded(path));
  if (!isDeleted) return false;
  _cachedFileExistsCheck.erase(path);
  _cachedSharedTextures.erase(name);
  return true;
}

void FileManager::RemoveSharedTextureFromMemory(const std::string& name) {
  if (HasName(name) && _cachedSharedTextures.erase(name) == 0) {
    SystemLogError("No shared texture found in chache for textureName[{}]", name);
  }
}

// Paths.

bool FileManager::FileExists(const std::string& path, bool isShared) {
  if (!Require(!path.empty(), "path is null or empty!")) return false;
  if (const auto known = _cachedFileExistsCheck.find(path); known != _cachedFileExistsCheck.end()) return known->second;
  if (!isShared || !IsAndroidBuild()) {
    const auto exists = FileAccess::Exists("FileExists", path);
    return exists && (_cachedFileExistsCheck[path] = *exists);
  }

  const std::string fileName = FileAccess::FileName(path);
  const std::string name = fileName.substr(0, fileName.size() - TEXTURE_EXTENSION.size());
  return _cachedFileExistsCheck[path] = AndroidFileManager::Instance->TextureExists(name);
}

std::string FileManager::GetTexturePathFromName(const std::string& name) {
  // Without its folder a name would lead to the root of the file system.
  return _folderPath.empty() ? "" : TexturePath(_cachedTextureNames, _folderPath, name);
}

std::string FileManager::GetSharedTexturePathFromName(const std::string& name) {
  return TexturePath(_cachedSharedTextureNames, _sharedFolderPath, name);
}

}  // namespace OrvikCore
