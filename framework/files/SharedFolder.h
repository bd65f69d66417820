#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Routine.h"

namespace OrvikCore {

/// The folder that the maker's apps share: where each platform has it, and its texts and sounds, which are never
/// cached. It is reached through `FileManager`.
class SharedFolder {
 public:
  bool TryLoadSharedTextFile(const std::string& fileName, std::string& content);
  bool SaveSharedTextFile(const std::string& fileName, const std::optional<std::string>& content);
  bool DeleteSharedTextFile(const std::string& fileName, bool logErrorIfNotExist);

  // Audio files, which Android does not have.

  Engine::Routine TryLoadSharedAudioClip(std::string fileName, std::function<void(Engine::AudioClipPtr)> assign);
  bool SaveSharedAudioClip(const std::string& fileName, const std::string& data);
  bool DeleteSharedAudioClip(const std::string& fileName, bool logErrorIfNotExist);

 protected:
  ~SharedFolder() = default;

  void FindSharedFolder(const std::string& dataFolder);
  /// Logs why not.
  bool HasSharedFolder() const;
  /// iOS writes and deletes under another name of the same folder.
  static std::string SetPrivatePathIfNeeded(const std::string& path);

  /// Stays empty on Android, where `AndroidFileManager` stands for the shared folder.
  std::string _sharedFolderPath;

 private:
  bool SupportsAudio(const char* operation) const;
  std::string GetSharedTextFilePath(const std::string& fileName) const { return _sharedFolderPath + "/" + fileName; }
  std::string GetSharedAudioClipPath(const std::string& fileName) const {
    return GetSharedTextFilePath(fileName) + ".mp3";
  }
};

}  // namespace OrvikCore
