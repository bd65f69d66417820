/*
 * Makes sure that a texture file exists, downloading it if needed, and reports the result by name.
 * The file's presence after the attempt decides which callback runs, so an empty download and a
 * failed save both end in onFailed.
 */
#include "framework/textures/DownloadOrLoadTexture.h"

#include "framework/files/FileManager.h"
#include "framework/utils/Downloads.h"

namespace OrvikCore::Utils {
namespace {

// A shared texture also counts as present when it is packaged with the app, which spares its
// download.
bool Exists(const std::string& name, bool isShared) {
  FileManager& files = *FileManager::Instance;
  return isShared ? files.IsPackagedTexture(name) || files.SharedTextureExists(name) : files.TextureExists(name);
}

Engine::Routine DownloadAndSave(std::string name, std::string url, bool isShared) {
  std::string bytes;
  // The bytes are copied into the coroutine's own frame, which outlives the wait.
  co_await DownloadTexture(url, {}, [&bytes](const std::string& data) { bytes = data; });
  if (bytes.empty()) co_return;
  if (isShared) {
    co_await FileManager::Instance->SaveSharedTextureAsync(name, std::move(bytes));
  } else {
    FileManager::Instance->SaveTexture(name, bytes);
  }
}

}  // namespace

Engine::Routine DownloadOrLoadTexture(std::string name, std::string url, std::function<void(const std::string&)> assign,
                                      std::function<void()> onFailed, bool isSharedTexture) {
  if (!Exists(name, isSharedTexture)) co_await DownloadAndSave(name, url, isSharedTexture);
  if (Exists(name, isSharedTexture)) {
    assign(name);
  } else {
    onFailed();
  }
}

}  // namespace OrvikCore::Utils
