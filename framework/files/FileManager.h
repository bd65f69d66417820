#pragma once

#include <unordered_map>

#include "engine/render/Sprite.h"
#include "engine/scene/Singleton.h"
#include "framework/files/SharedFolder.h"

namespace OrvikCore {

/// The file store: textures by name, in the app's own folder or in the one shared with the maker's other apps, whose
/// texts and sounds it has from `SharedFolder`. A texture is named without its extension, and saving one never
/// overwrites. Failures are logged and never thrown.
class FileManager final : public Engine::Singleton<FileManager>, public SharedFolder {
 public:
  using TextureCallback = std::function<void(Engine::TexturePtr)>;

  /// The list of private textures has been loaded, which happens on the first frame.
  bool IsReady() const { return _isReady; }

  // Private textures.

  bool TryLoadTexture(const std::string& name, Engine::TexturePtr& texture);
  Engine::SpritePtr GetSprite(const std::string& name);
  /// Also brings the list of names into line with the folder.
  bool TextureExists(const std::string& name);
  void SaveTexture(const std::string& name, const Engine::TexturePtr& texture);
  void SaveTexture(const std::string& name, const std::string& bytes);
  /// Unlike saving, overwrites in one step, so that a crash leaves the old picture or the new one.
  void ReplaceTexture(const std::string& name, const Engine::TexturePtr& texture);
  bool DeleteTexture(const std::string& name, bool logErrorIfNotExist);
  const std::vector<std::string>& GetFilesList() const { return _nameList.list; }

  // Shared textures.

  bool TryLoadSharedTexture(const std::string& name, Engine::TexturePtr& texture);
  Engine::SpritePtr GetSharedSprite(const std::string& name);
  /// Calls `assign` once, with the texture or none, and inside this call when the answer is at hand.
  void TryLoadSharedTextureAsync(const std::string& name, TextureCallback assign);
  bool SharedTextureExists(const std::string& name);
  void SaveSharedTexture(const std::string& name, const Engine::TexturePtr& texture);
  void SaveSharedTexture(const std::string& name, const std::string& bytes);
  Engine::Routine SaveSharedTextureAsync(std::string name, std::string bytes);
  bool DeleteSharedTexture(const std::string& name, bool logErrorIfNotExist);
  /// The file stays. The memory is freed once nothing shows the texture.
  void RemoveSharedTextureFromMemory(const std::string& name);
  /// Lets a picture file among the resources stand for the shared texture of that name, which then needs no download.
  void AddPackagedTexture(const std::string& name, const std::string& path) { _packagedTexturePaths[name] = path; }
  bool IsPackagedTexture(const std::string& name) const { return _packagedTexturePaths.contains(name); }

  /// Another app may have changed the shared folder meanwhile.
  void OnGameResume() { _cachedFileExistsCheck.clear(); }
  /// The callers of the stopped loads get no answer.
  void StopAndDiscardAllAsyncOperations();

 private:
  struct NameList {
    std::vector<std::string> list;

    void Describe(Engine::Fields& fields) { fields("list", list); }
  };

  struct AsyncTextureRequest {
    bool isDone = false;
  };

  template <class T>
  using ByName = std::unordered_map<std::string, T>;

  static constexpr const char* SETTINGSTORE_KEY = "OrvikCore_FilesList";

  void OnInstanceCreated() override;
  void OnFirstFrame() override;
  void OnLowMemory();
  void OnActiveSceneChanged() { ClearCachedTextures(); }
  void ClearCachedTextures();

  void WriteTexture(const std::string& name, const std::string& bytes);
  void LoadFilesList();
  void SaveFileNamesToSettingStore() const;
  /// Takes a copy, since a caller may name an element of the list.
  void SetListed(std::string name, bool isListed);

  Engine::Routine TryLoadSharedTextureAsyncInternal(std::string name, TextureCallback assign);
  Engine::Routine ReadSharedTexture(const std::string& name, TextureCallback onRead);
  Engine::TexturePtr CachedSharedTexture(const std::string& name) const;
  Engine::TexturePtr LoadPackagedTexture(const std::string& name);
  bool CanSaveSharedTexture(const std::string& name, const std::string& bytes);

  bool FileExists(const std::string& path, bool isShared);
  std::string GetTexturePathFromName(const std::string& name);
  std::string GetSharedTexturePathFromName(const std::string& name);

  NameList _nameList;
  std::string _folderPath;
  bool _isReady = false;
  // Decoded textures last for a scene, paths for the run, and existence answers until the next resume.
  ByName<Engine::TexturePtr> _cachedTextures, _cachedSharedTextures;
  ByName<std::string> _cachedTextureNames, _cachedSharedTextureNames;
  ByName<bool> _cachedFileExistsCheck;
  ByName<std::string> _packagedTexturePaths;
  ByName<std::shared_ptr<AsyncTextureRequest>> _sharedTexturesAsyncLoadingInProgress;
};

}  // namespace OrvikCore
