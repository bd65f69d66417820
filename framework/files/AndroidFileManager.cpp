#include "framework/files/AndroidFileManager.h"

#include <future>

#include "device/Phone.h"
#include "engine/net/Http.h"
#include "engine/storage/Settings.h"
#include "framework/files/AndroidOrvikGamesOnDeviceGetter.h"
#include "framework/files/FileAccess.h"
#include "framework/utils/Logging.h"

namespace OrvikCore {
namespace {

using Device::FileProvider;
using Utils::SystemLogError;

/// An app that has elected itself leaves this empty file, by which the others know it.
constexpr const char* MARKER = "exists.txt";
constexpr int JPEG_QUALITY = 85;
/// A picture that is loaded in the background arrives this long after its file, however quick the machine, so that runs
/// repeat. It is about what decoding a large one takes.
constexpr float DECODE_SECONDS = 0.05f;

FileProvider& Provider() { return Device::Phone::Current().GetFileProvider(); }

Device::ContentUri UriForFile(const std::string& package, const std::string& fileName) {
  return {package + FileProvider::AUTHORITY_SUFFIX, fileName};
}

std::string TextureFileName(const std::string& name) { return name + ".png"; }

bool Opens(const Device::ContentUri& uri) {
  try {
    Provider().Open(uri);
    return true;
  } catch (const Device::DeviceError&) {
    return false;
  }
}

/// What `call` gives, or the empty result after logging its failure.
template <class Call>
auto Logged(Call call, std::string_view prefix = "") -> decltype(call()) {
  try {
    return call();
  } catch (const Device::DeviceError& error) {
    SystemLogError("{}{}", prefix, error.what());
    return {};
  }
}

bool HasAlpha(const Engine::Pixels& pixels) {
  constexpr size_t ALPHA = 3, BYTES_PER_PIXEL = 4;
  for (size_t i = ALPHA; i < pixels.rgba.size(); i += BYTES_PER_PIXEL) {
    if (pixels.rgba[i] != UINT8_MAX) return true;
  }
  return false;
}

template <class Pending>
std::shared_ptr<Pending> FindPending(std::unordered_map<std::string, std::weak_ptr<Pending>>& queue,
                                     const std::string& fileName) {
  std::erase_if(queue, [](const auto& entry) { return entry.second.expired(); });
  const auto found = queue.find(fileName);
  return found == queue.end() ? nullptr : found->second.lock();
}

}  // namespace

void AndroidFileManager::OnInstanceCreated() {
  const std::string filesDir = GetAndroidFilesDir();
  if (filesDir.empty()) return;
  _ownPackage = Device::Phone::Current().GetAppInfo().packageId;
  _folderPath = filesDir + "/" + FileProvider::SHARED_FOLDER;
  FileAccess::MakeFolder("Create SharedFiles Directory", _folderPath);
  OnGameResume();
}

void AndroidFileManager::Describe(Engine::Fields& fields) {
  Singleton::Describe(fields);
  fields.Operation(FileProvider::ON_ASYNC_TEXTURE_LOADED, this, &AndroidFileManager::OnAsyncTextureLoaded);
  fields.Operation(FileProvider::ON_ASYNC_FILE_SAVED, this, &AndroidFileManager::OnAsyncFileSaved);
}

std::string AndroidFileManager::GetAndroidFilesDir() { return FileAccess::FilesFolder(); }

// The election.

void AndroidFileManager::OnGameResume() {
  if (_folderPath.empty()) return;
  const bool hadChoice = Engine::Settings::HasKey(SAVE_PACAKAGE);
  _savingFilesAppsPackage = Engine::Settings::GetString(SAVE_PACAKAGE);
  if (hadChoice && IsChoiceValid()) return;

  _savingFilesAppsPackage = GetSavingFilesAppPackageIfExists().value_or(_ownPackage);
  if (IsSavingApp()) FileAccess::Write("Create exists.txt", CreateTextFilePathFromName(MARKER), "");
  Engine::Settings::SetString(SAVE_PACAKAGE, _savingFilesAppsPackage);
  if (hadChoice) OnChangedSavingFilesAppsPackageAction();
}

bool AndroidFileManager::IsChoiceValid() const {
  if (IsSavingApp()) return true;
  const auto& apps = AndroidOrvikGamesOnDeviceGetter::Instance->GetOrvikAppsOnDeviceNotThis();
  return std::ranges::count(apps, _savingFilesAppsPackage) > 0 && FileExistsInExternalApp(MARKER);
}

std::optional<std::string> AndroidFileManager::GetSavingFilesAppPackageIfExists() const {
  for (const std::string& package : AndroidOrvikGamesOnDeviceGetter::Instance->GetOrvikAppsOnDeviceNotThis()) {
    if (Opens(UriForFile(package, MARKER))) return package;
  }
  return std::nullopt;
}

// Operations that answer at once.

bool AndroidFileManager::TextureExists(const std::string& name) const {
  return IsSavingApp() ? FileAccess::Exists("TextureExists", CreateTexturePathFromName(name)).value_or(false)
                       : FileExistsInExternalApp(TextureFileName(name));
}

bool AndroidFileManager::TextFileExists(const std::string& fileName) const {
  return IsSavingApp() ? FileAccess::Exists("TextFileExists", CreateTextFilePathFromName(fileName)).value_or(false)
                       : FileExistsInExternalApp(fileName);
}

Engine::TexturePtr AndroidFileManager::GetTexture2D(const std::string& name) const {
  const auto bytes = IsSavingApp() ? FileAccess::Read("GetTexture2D", CreateTexturePathFromName(name))
                                   : GetTextureBytesFromExternalApp(TextureFileName(name));
  return bytes ? Engine::Texture::Decode(*bytes) : nullptr;
}

std::optional<std::string> AndroidFileManager::GetText(const std::string& fileName) const {
  return IsSavingApp() ? FileAccess::Read("GetText", CreateTextFilePathFromName(fileName))
                       : GetTextFromExternalApp(fileName);
}

bool AndroidFileManager::SaveTextureBytes(const std::string& name, const std::string& bytes) {
  return IsSavingApp() ? FileAccess::Write("SaveTextureBytes", CreateTexturePathFromName(name), bytes)
                       : SaveFileBytesToExternalApp(TextureFileName(name), bytes);
}

bool AndroidFileManager::SaveFileText(const std::string& fileName, const std::string& text) {
  return IsSavingApp() ? FileAccess::Write("SaveFileText", CreateTextFilePathFromName(fileName), text)
                       : SaveFileBytesToExternalApp(fileName, text);
}

bool AndroidFileManager::DeleteFile(const std::string& fileName, bool logErrorIfNotExist) {
  if (!IsSavingApp()) return DeleteFileFromExternalApp(fileName);
  return FileAccess::DeleteExisting("DeleteFile", CreateTextFilePathFromName(fileName), fileName, logErrorIfNotExist);
}

std::string AndroidFileManager::CreateTexturePathFromName(const std::string& name) const {
  return CreateTextFilePathFromName(TextureFileName(name));
}

std::string AndroidFileManager::CreateTextFilePathFromName(const std::string& fileName) const {
  return _folderPath + "/" + fileName;
}

bool AndroidFileManager::FileExistsInExternalApp(const std::string& fileName) const {
  return Opens(UriForFile(_savingFilesAppsPackage, fileName));
}

std::optional<std::string> AndroidFileManager::GetTextFromExternalApp(const std::string& fileName) const {
  return Logged([&] { return std::optional(Provider().Read(UriForFile(_savingFilesAppsPackage, fileName))); });
}

std::optional<std::string> AndroidFileManager::GetTextureBytesFromExternalApp(const std::string& fileName) const {
  return Logged([&]() -> std::optional<std::string> {
    const auto bitmap = Engine::DecodeImage(Provider().Read(UriForFile(_savingFilesAppsPackage, fileName)));
    if (!bitmap) throw Device::DeviceError(fileName + " is not an image.");
    return HasAlpha(*bitmap) ? Engine::EncodePng(*bitmap) : Engine::EncodeJpeg(*bitmap, JPEG_QUALITY);
  });
}

bool AndroidFileManager::SaveFileBytesToExternalApp(const std::string& fileName, const std::string& bytes) {
  return Logged([&] {
    Provider().Write(UriForFile(_savingFilesAppsPackage, fileName), bytes);
    return true;
  });
}

bool AndroidFileManager::DeleteFileFromExternalApp(const std::string& fileName) {
  return Logged([&] { return Provider().Delete(UriForFile(_savingFilesAppsPackage, fileName)) == 1; });
}

// Operations that answer on a later frame.

Engine::Routine AndroidFileManager::GetTexture2DAsync(std::string textureName, TextureCallback onGetTextureAction) {
  if (!onGetTextureAction) onGetTextureAction = [](Engine::TexturePtr) {};
  if (IsSavingApp()) return LoadOwnTexture(CreateTexturePathFromName(textureName), std::move(onGetTextureAction));
  return LoadExternalTexture(UriForFile(_savingFilesAppsPackage, TextureFileName(textureName)),
                             std::move(onGetTextureAction));
}

Engine::Routine AndroidFileManager::SaveTextureBytesAsync(std::string textureName, std::string fileBytes) {
  if (IsSavingApp()) {
    FileAccess::Write("SaveTextureBytesAsync", CreateTexturePathFromName(textureName), fileBytes);
  } else {
    co_await SaveExternalFile(UriForFile(_savingFilesAppsPackage, TextureFileName(textureName)), std::move(fileBytes));
  }
}

Engine::Routine AndroidFileManager::LoadOwnTexture(std::string path, TextureCallback onGetTextureAction) {
  const std::string uri = "file://" + path;
  const auto request = Engine::Http::Get(uri, {.allowLocalFile = true});
  co_await Engine::Until([&request] { return request->IsDone(); });
  if (request->Failed()) {
    SystemLogError("GetTexture2DAsync: error[{}] uri[{}]", request->Error(), uri);
    co_return onGetTextureAction(nullptr);
  }
  auto decoding = std::async(std::launch::async, [bytes = request->Body()] { return Engine::DecodeImage(bytes); });
  co_await Engine::Seconds(DECODE_SECONDS);
  auto pixels = decoding.get();
  onGetTextureAction(pixels ? Engine::Texture::Create(std::move(*pixels)) : nullptr);
}

Engine::Routine AndroidFileManager::LoadExternalTexture(Device::ContentUri uri, TextureCallback onGetTextureAction) {
  if (const auto earlier = FindPending(_loadingTexturesQueue, uri.fileName)) {
    earlier->action.push_back(std::move(onGetTextureAction));
    co_return;
  }
  const auto load = std::make_shared<AndroidTextureLoader>();
  _loadingTexturesQueue[uri.fileName] = load;
  load->action.push_back(std::move(onGetTextureAction));
  load->loader = Logged([&] { return Provider().LoadAsync(uri); }, "Failed to load async! Exception: ");
  load->isLoaded = !load->loader;
  co_await Engine::Until([&load] { return load->isLoaded; });

  _loadingTexturesQueue.erase(uri.fileName);
  if (!load->texture) SystemLogError("GetTexture2DAsync: texture name[{}] authority[{}]", uri.fileName, uri.authority);
  for (const TextureCallback& callback : load->action) callback(load->texture);
}

Engine::Routine AndroidFileManager::SaveExternalFile(Device::ContentUri uri, std::string fileBytes) {
  if (FindPending(_savingFilesQueue, uri.fileName)) co_return;
  const auto save = std::make_shared<AndroidFileSaver>();
  _savingFilesQueue[uri.fileName] = save;
  save->saver =
      Logged([&] { return Provider().SaveAsync(uri, std::move(fileBytes)); }, "Failed to save async! Exception: ");
  save->isSavingFinished = !save->saver;
  co_await Engine::Until([&save] { return save->isSavingFinished; });

  if (!save->isSucceeded) {
    SystemLogError("SaveTextureBytesAsync: texture name[{}] authority[{}]", uri.fileName, uri.authority);
  }
}

// An answer names only the file. When the pending operation of that name is not done, the answer is the late one of a
// stopped predecessor.

void AndroidFileManager::OnAsyncTextureLoaded(const std::string& textureName) {
  const auto load = FindPending(_loadingTexturesQueue, textureName);
  if (!load || !load->loader || !load->loader->isDone) {
    return SystemLogError("OnAsyncTextureLoaded: Got textureName[{}] but not waiting for it!", textureName);
  }
  load->isLoaded = true;
  try {
    if (const auto& data = load->loader->loadedData) load->texture = Engine::Texture::Decode(*data);
  } catch (const std::exception& error) {
    SystemLogError("OnAsyncTextureLoaded: Failed! textureName[{}] Exception:{}", textureName, error.what());
  }
  load->loader.reset();
}

void AndroidFileManager::OnAsyncFileSaved(const std::string& fileName) {
  const auto save = FindPending(_savingFilesQueue, fileName);
  if (!save || !save->saver || !save->saver->isDone) {
    return SystemLogError("OnAsyncFileSaved: Got fileName[{}] but not waiting for it!", fileName);
  }
  save->isSucceeded = std::exchange(save->saver, nullptr)->savingResult;
  save->isSavingFinished = true;
}

}  // namespace OrvikCore
