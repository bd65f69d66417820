/*
 * Serves other packages' shared files straight from the device folder. Each call first turns its
 * address into a path, which is where refusals are thrown, and then does the file work. The
 * background calls queue the same reads and writes, and fill a result object shared with the
 * caller before the message goes out.
 */
#include "device/desktop/DesktopFileProvider.h"

#include <fmt/core.h>

#include "device/DeviceError.h"
#include "device/NativeMessages.h"
#include "engine/storage/Files.h"

namespace Device {
namespace {

[[noreturn]] void Fail(const ContentUri& uri, const std::string& reason) {
  throw DeviceError(fmt::format("content://{}/{}: {}", uri.authority, uri.fileName, reason));
}

}  // namespace

void DesktopFileProvider::Open(const ContentUri& uri) const {
  // Reading a single byte is enough to prove that the file can be opened.
  if (!Engine::Files::ReadStart(Resolve(uri), 1)) Fail(uri, Engine::Files::LastError());
}

std::string DesktopFileProvider::Read(const ContentUri& uri) const {
  auto bytes = Engine::Files::Read(Resolve(uri));
  if (!bytes) Fail(uri, Engine::Files::LastError());
  return std::move(*bytes);
}

void DesktopFileProvider::Write(const ContentUri& uri, const std::string& bytes) {
  if (!Engine::Files::Write(Resolve(uri), bytes)) Fail(uri, Engine::Files::LastError());
}

int DesktopFileProvider::Delete(const ContentUri& uri) {
  const std::string path = Resolve(uri);
  // A file that is not there counts as zero deleted, not as a failure.
  if (!Engine::Files::Exists(path)) return 0;
  if (!Engine::Files::Remove(path)) Fail(uri, Engine::Files::LastError());
  return 1;
}

std::shared_ptr<const ImageLoaderBridge> DesktopFileProvider::LoadAsync(const ContentUri& uri) {
  auto loader = std::make_shared<ImageLoaderBridge>();
  AnswerLater(ON_ASYNC_TEXTURE_LOADED, uri, [this, uri, loader] {
    // This is set before the read because the read may throw; a failure then leaves the job done
    // with no data.
    loader->isDone = true;
    loader->loadedData = Read(uri);
  });
  return loader;
}

std::shared_ptr<const FileSaverBridge> DesktopFileProvider::SaveAsync(const ContentUri& uri, std::string bytes) {
  auto saver = std::make_shared<FileSaverBridge>();
  AnswerLater(ON_ASYNC_FILE_SAVED, uri, [this, uri, saver, bytes = std::move(bytes)] {
    saver->isDone = true;
    Write(uri, bytes);
    saver->savingResult = true;
  });
  return saver;
}

std::string DesktopFileProvider::Resolve(const ContentUri& uri) const {
  const std::string_view suffix = AUTHORITY_SUFFIX;
  // The package is what precedes the suffix: "com.example.publicfileprovider" gives "com.example".
  // The checks run before the path is built, so a refused address never reaches the disk.
  if (!uri.authority.ends_with(suffix)) Fail(uri, "Unknown authority");
  const std::string package = uri.authority.substr(0, uri.authority.size() - suffix.size());
  if (!_packages.IsInstalled(package)) Fail(uri, "No content provider");
  if (!_packages.ValidateSignature(package)) Fail(uri, "The app has another signature");
  if (!DeviceFolder::IsBareName(uri.fileName)) Fail(uri, "Not a bare file name");
  return fmt::format("{}/{}/{}", _folder.FilesFolder(package), SHARED_FOLDER, uri.fileName);
}

void DesktopFileProvider::AnswerLater(const char* method, const ContentUri& uri, std::function<void()> work) {
  // The name is copied since the caller's address may be gone by the next frame.
  _jobs.Post([method, fileName = uri.fileName, work = std::move(work)] {
    try {
      work();
    } catch (const DeviceError&) {
      // The result stays as it was made, which tells the receiver of the failure.
    }
    // Sent after the catch, so a DeviceError in the work still gets its message.
    SendNativeMessage(RECEIVER, method, fileName);
  });
}

}  // namespace Device
