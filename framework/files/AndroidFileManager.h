#pragma once

#include <unordered_map>

#include "device/FileProvider.h"
#include "engine/render/Texture.h"
#include "engine/scene/Singleton.h"

namespace OrvikCore {

/// The shared folder on Android, where every app has only its own files. The maker's apps elect one of them, the saving
/// app, whose folder holds the files of all; the others reach it through its file provider.
class AndroidFileManager final : public Engine::Singleton<AndroidFileManager> {
 public:
  using TextureCallback = std::function<void(Engine::TexturePtr)>;

  /// The stored saving app was no longer valid and a new one is elected. Its predecessor's files are not carried over.
  static inline Engine::Event<> OnChangedSavingFilesAppsPackageAction;

  /// Checks the stored choice of saving app, and elects one when there is no valid choice.
  void OnGameResume();

  bool TextureExists(const std::string& name) const;
  bool TextFileExists(const std::string& fileName) const;
  Engine::TexturePtr GetTexture2D(const std::string& name) const;
  std::optional<std::string> GetText(const std::string& fileName) const;
  bool SaveTextureBytes(const std::string& name, const std::string& bytes);
  bool SaveFileText(const std::string& fileName, const std::string& text);
  bool DeleteFile(const std::string& fileName, bool logErrorIfNotExist);

  /// The callback gets the texture or none. When that file is already loading, it joins that load and the routine ends
  /// at once.
  Engine::Routine GetTexture2DAsync(std::string textureName, TextureCallback onGetTextureAction);
  /// Dropped when that file is already being saved.
  Engine::Routine SaveTextureBytesAsync(std::string textureName, std::string fileBytes);

  void Describe(Engine::Fields& fields) override;

 private:
  struct AndroidTextureLoader {
    std::shared_ptr<const Device::ImageLoaderBridge> loader;
    Engine::TexturePtr texture;
    std::vector<TextureCallback> action;
    bool isLoaded = false;
  };

  struct AndroidFileSaver {
    std::shared_ptr<const Device::FileSaverBridge> saver;
    bool isSucceeded = false;
    bool isSavingFinished = false;
  };

  static constexpr const char* SAVE_PACAKAGE = "OrvikCore_AndroidFile_SavePackage";

  void OnInstanceCreated() override;

  static std::string GetAndroidFilesDir();
  std::optional<std::string> GetSavingFilesAppPackageIfExists() const;
  bool IsSavingApp() const { return !_ownPackage.empty() && _savingFilesAppsPackage == _ownPackage; }
  bool IsChoiceValid() const;

  std::string CreateTexturePathFromName(const std::string& name) const;
  std::string CreateTextFilePathFromName(const std::string& fileName) const;

  bool FileExistsInExternalApp(const std::string& fileName) const;
  std::optional<std::string> GetTextFromExternalApp(const std::string& fileName) const;
  std::optional<std::string> GetTextureBytesFromExternalApp(const std::string& fileName) const;
  bool SaveFileBytesToExternalApp(const std::string& fileName, const std::string& bytes);
  bool DeleteFileFromExternalApp(const std::string& fileName);

  Engine::Routine LoadOwnTexture(std::string path, TextureCallback onGetTextureAction);
  Engine::Routine LoadExternalTexture(Device::ContentUri uri, TextureCallback onGetTextureAction);
  Engine::Routine SaveExternalFile(Device::ContentUri uri, std::string fileBytes);
  void OnAsyncTextureLoaded(const std::string& textureName);
  void OnAsyncFileSaved(const std::string& fileName);

  std::string _ownPackage;
  std::string _savingFilesAppsPackage;
  std::string _folderPath;
  // Each pending operation is owned by the routine that waits for it, and so ends when that routine is stopped.
  std::unordered_map<std::string, std::weak_ptr<AndroidTextureLoader>> _loadingTexturesQueue;
  std::unordered_map<std::string, std::weak_ptr<AndroidFileSaver>> _savingFilesQueue;
};

}  // namespace OrvikCore
