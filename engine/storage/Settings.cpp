/*
 * Keeps all settings in memory and writes changes to a file in batches. Open loads every value
 * into `store`, and the getters read only from there. Set and the deletions note their keys in
 * `changed`, which Flush hands to the file, called by Tick after a short delay or by Close at
 * once.
 */
#include "engine/storage/Settings.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsFile.h"

namespace Engine {
namespace {

constexpr double FLUSH_DELAY_SECONDS = 0.5;

struct Store {
  std::optional<SettingsFile> file;
  SettingsFile::Values values;
  // Holds deleted keys too: one that is here but not in `values` has been removed.
  std::unordered_set<std::string> changed;
  double secondsUnflushed = 0;
  // A full disk is reported once, not at every new attempt.
  bool isFailing = false;
};

Store store;

template <class T>
T GetOr(const std::string& key, const T& defaultValue) {
  const auto entry = store.values.find(key);
  // Types are not converted: a key stored as the int 3 gives GetFloat its default.
  const T* value = entry == store.values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : defaultValue;
}

void SetAside(const std::string& file) {
  std::string aside = file + ".damaged";
  // With ".damaged" and ".damaged2" taken, the file becomes ".damaged3", so no earlier one is
  // overwritten.
  for (int number = 2; Files::Exists(aside); ++number) aside = file + ".damaged" + std::to_string(number);
  // The suffixes are those of SQLite's write-ahead log and shared memory, which must move with
  // their database and not meet the fresh one. A side file that does not exist is passed over.
  for (const char* suffix : {"", "-wal", "-shm"}) Files::Rename(file + suffix, aside + suffix);
  Log::Warning("The stored settings are damaged. Starting afresh; the old file is kept as [{}]", aside);
}

void Load(const std::string& file) {
  // Kept local until its values are read, so a failure leaves `store` as it was, and this object
  // is gone before SetAside renames the file.
  SettingsFile opened(file);
  store.values = opened.Load();
  store.file = std::move(opened);
}

void LoadOrStartAfresh(const std::string& file) {
  try {
    Load(file);
  } catch (const SettingsFile::Error& error) {
    // Other errors say nothing against the contents, so the file stays in place and Open reports
    // the failure.
    if (!error.isDamage) throw;
    SetAside(file);
    Load(file);
  }
}

}  // namespace

void Settings::Open(const std::string& file) {
  Close();
  if (const size_t slash = file.rfind('/'); slash != std::string::npos) Files::MakeFolder(file.substr(0, slash));
  try {
    LoadOrStartAfresh(file);
  } catch (const SettingsFile::Error& error) {
    throw std::runtime_error("Cannot keep the settings in " + file + ": " + error.what());
  }
}

void Settings::Close() {
  Flush();
  store = {};
}

int Settings::GetInt(const std::string& key, int defaultValue) { return GetOr(key, defaultValue); }

float Settings::GetFloat(const std::string& key, float defaultValue) { return GetOr(key, defaultValue); }

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
  return GetOr(key, defaultValue);
}

std::optional<Settings::Value> Settings::Get(const std::string& key) {
  const auto entry = store.values.find(key);
  if (entry == store.values.end()) return std::nullopt;
  return entry->second;
}

void Settings::Set(const std::string& key, Value value) {
  const auto [entry, isNew] = store.values.try_emplace(key);
  // A new key already holds a default value here, so without `isNew`, setting it to that same
  // value would pass for no change.
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  store.changed.insert(key);
}

bool Settings::HasKey(const std::string& key) { return store.values.contains(key); }

void Settings::DeleteKey(const std::string& key) {
  if (store.values.erase(key) > 0) store.changed.insert(key);
}

void Settings::DeleteAll() {
  for (const auto& [key, value] : store.values) store.changed.insert(key);
  store.values.clear();
}

bool Settings::Flush() {
  // Reset before the attempt, so that after a failure Tick waits the full delay again. The keys
  // stay in `changed`, since Save throws before they are cleared.
  store.secondsUnflushed = 0;
  try {
    if (store.file && !store.changed.empty()) store.file->Save(store.values, store.changed);
    store.changed.clear();
    store.isFailing = false;
  } catch (const SettingsFile::Error& error) {
    if (!store.isFailing) Log::Error("Saving the settings failed: [{}]", error.what());
    store.isFailing = true;
  }
  return !store.isFailing;
}

void Settings::Tick(double realSeconds) {
  if (store.changed.empty()) return;
  // Counts from the first unsaved change and later ones do not restart it, so constant changes
  // cannot put off saving. With ticks of 0.2 seconds, the third reaches 0.6 and flushes.
  store.secondsUnflushed += realSeconds;
  if (store.secondsUnflushed >= FLUSH_DELAY_SECONDS) Flush();
}

}  // namespace Engine
