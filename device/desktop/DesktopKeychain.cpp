/*
 * Keeps each keychain entry as its own sealed file in a folder per package. A single device key
 * seals the entries of all packages, which is why a sealed file can be copied between them
 * unchanged and still be opened. Changes go to this app's folder first and then to the named
 * packages that share its signature. File work happens during the call; only the answering message
 * waits in the job queue.
 */
#include "device/desktop/DesktopKeychain.h"

#include <fmt/core.h>

#include "device/DeviceError.h"
#include "device/NativeMessages.h"
#include "device/desktop/FileHandle.h"
#include "engine/core/Log.h"
#include "engine/net/Crypto.h"
#include "engine/storage/Files.h"

namespace Device {
namespace {

namespace Crypto = Engine::Crypto;
namespace Files = Engine::Files;

constexpr std::string_view ENTRY_EXTENSION = ".sealed";
constexpr bool OWNER_ONLY = true;

[[noreturn]] void FailToWrite() { throw DeviceError("Cannot write the keychain: " + Files::LastError()); }

/// Leaves out whatever an interrupted write left behind.
std::vector<std::string> EntryNames(const std::string& folder) {
  std::vector<std::string> names = Files::List(folder);
  std::erase_if(names, [](const std::string& name) { return !name.ends_with(ENTRY_EXTENSION); });
  return names;
}

}  // namespace

std::optional<std::string> DesktopKeychain::GetValue(const std::string& key) const {
  return Unseal(EntryFile(_ownPackage, key));
}

void DesktopKeychain::SetValue(const std::string& key, const std::string& value,
                               const std::vector<std::string>& otherApps) {
  const std::string sealed = Crypto::Seal(DeviceKey(), value);
  const auto write = [&sealed](const std::string& file) { return Files::Write(file, sealed, OWNER_ONLY); };
  if (!write(EntryFile(_ownPackage, key))) FailToWrite();
  // The value is sealed once and the same bytes go to each package. This runs only after the app's
  // own write succeeded.
  Spread(key, otherApps, write);
}

bool DesktopKeychain::Delete(const std::string& key, const std::vector<std::string>& otherApps) {
  const bool deleted = Files::Remove(EntryFile(_ownPackage, key));
  Spread(key, otherApps, Files::Remove);
  // Tells only of this app's entry; a failure elsewhere is logged.
  return deleted;
}

bool DesktopKeychain::CanGetFirstValue() const {
  const std::string folder = _folder.KeychainFolder(_ownPackage);
  const std::vector<std::string> names = EntryNames(folder);
  // An empty keychain counts as readable. Otherwise one entry stands for the rest, since they
  // share a key.
  return names.empty() || Unseal(folder + "/" + names.front());
}

void DesktopKeychain::ClearAll() {
  if (!Files::RemoveFolder(_folder.KeychainFolder(_ownPackage))) FailToWrite();
}

void DesktopKeychain::TryToGetDataFromExternalApp(const std::string& package) {
  const char* answer = Import(package) ? "true" : "false";
  _jobs.Post([answer] { SendNativeMessage(RECEIVER, ON_GET_ALL_DATA, answer); });
}

std::string DesktopKeychain::EntryFile(const std::string& package, const std::string& key) const {
  // Hashing gives names of one fixed length in hex digits, whatever characters the key contains.
  return fmt::format("{}/{}{}", _folder.KeychainFolder(package), Crypto::ToHex(Crypto::Sha256(key)), ENTRY_EXTENSION);
}

std::optional<std::string> DesktopKeychain::Unseal(const std::string& file) const {
  const auto sealed = Files::Read(file);
  return sealed ? Crypto::Open(DeviceKey(), *sealed) : std::nullopt;
}

bool DesktopKeychain::Import(const std::string& package) {
  if (!_packages.ValidateSignature(package)) return false;
  const std::string from = _folder.KeychainFolder(package) + "/";
  const std::string to = _folder.KeychainFolder(_ownPackage) + "/";
  bool copiedAny = false;
  for (const std::string& name : EntryNames(from)) {
    const auto sealed = Files::Read(from + name);
    // An entry that cannot be read or opened is skipped, so it does not replace one of this app's
    // own under the same name.
    if (!sealed || !Crypto::Open(DeviceKey(), *sealed)) continue;
    // A failed write ends the import with "false", though entries copied before it stay.
    if (!Files::Write(to + name, *sealed, OWNER_ONLY)) return false;
    copiedAny = true;
  }
  return copiedAny;
}

void DesktopKeychain::Spread(const std::string& key, const std::vector<std::string>& otherApps,
                             const std::function<bool(const std::string& file)>& change) {
  // With no other apps named, no finishing message is sent, so a caller must not wait for one.
  if (otherApps.empty()) return;
  for (const std::string& package : otherApps) {
    // A package with another signature is passed over without a warning.
    if (_packages.ValidateSignature(package) && !change(EntryFile(package, key))) {
      Engine::Log::Warning("A keychain change did not reach package[{}]: {}", package, Files::LastError());
    }
  }
  _jobs.Post([] { SendNativeMessage(RECEIVER, FINISHED_CHANGING_VALUE, ""); });
}

const std::string& DesktopKeychain::DeviceKey() const {
  if (!_deviceKey.empty()) return _deviceKey;

  // Two apps that start together on a new phone must not each draw a key.
  const FileHandle lock = FileHandle::OpenForReading(_folder.Root());
  lock.Lock();
  const std::string file = _folder.KeychainKeyFile();
  // Read under the lock, so an app that had to wait finds the key the first one wrote.
  std::optional<std::string> key = Files::Read(file);
  // A key file that exists but cannot be read must not be replaced, as a new key could not open
  // the entries already sealed.
  if (!key && Files::Exists(file)) throw DeviceError("Cannot read the keychain's key: " + file);
  // A missing key, or one of the wrong length, is drawn anew and stored before its first use.
  if (!key || key->size() != Crypto::KEY_BYTES) {
    key = Crypto::RandomBytes(Crypto::KEY_BYTES);
    if (!Files::Write(file, *key, OWNER_ONLY)) FailToWrite();
  }
  return _deviceKey = *key;
}

}  // namespace Device
