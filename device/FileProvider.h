#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Device {

/// A file in another app's shared folder.
struct ContentUri {
  /// The app's package id followed by `FileProvider::AUTHORITY_SUFFIX`.
  std::string authority;
  /// A bare name, with no folder in it.
  std::string fileName;
};

/// A background read. Its data is set when `FileProvider::ON_ASYNC_TEXTURE_LOADED` arrives, unless it failed.
struct ImageLoaderBridge {
  bool isDone = false;
  std::optional<std::string> loadedData;
};

/// A background write. Its result is set when `FileProvider::ON_ASYNC_FILE_SAVED` arrives.
struct FileSaverBridge {
  bool isDone = false;
  bool savingResult = false;
};

/// Reaches the shared folders of the maker's other apps. A missing app or file, or an app with another signature, makes
/// a call throw `DeviceError`.
class FileProvider {
 public:
  /// The provider class that each of the maker's apps declares.
  static constexpr const char* CLASS_NAME = "com.orvikgames.orvikapi.PublicFileProvider";
  static constexpr const char* AUTHORITY_SUFFIX = ".publicfileprovider";
  /// The folder that a provider serves, inside its app's files folder.
  static constexpr const char* SHARED_FOLDER = "SharedFiles";

  /// Background work ends with one of these native messages, which carries the file name.
  static constexpr const char* RECEIVER = "AndroidFileManager";
  static constexpr const char* ON_ASYNC_TEXTURE_LOADED = "OnAsyncTextureLoaded";
  static constexpr const char* ON_ASYNC_FILE_SAVED = "OnAsyncFileSaved";

  virtual ~FileProvider() = default;

  /// Opens the file for reading and closes it again.
  virtual void Open(const ContentUri& uri) const = 0;
  virtual std::string Read(const ContentUri& uri) const = 0;
  /// Replaces the file, all at once.
  virtual void Write(const ContentUri& uri, const std::string& bytes) = 0;
  /// The number of files deleted.
  virtual int Delete(const ContentUri& uri) = 0;

  /// These two always answer, on a later frame, and report a failure through their result.
  virtual std::shared_ptr<const ImageLoaderBridge> LoadAsync(const ContentUri& uri) = 0;
  virtual std::shared_ptr<const FileSaverBridge> SaveAsync(const ContentUri& uri, std::string bytes) = 0;
};

}  // namespace Device
