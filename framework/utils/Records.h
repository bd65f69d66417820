#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Fields.h"

/// Loaders of records, which are types with `Describe`. After a failure `loadedObject` holds a record's defaults.
namespace OrvikCore::Utils {
namespace RecordDetail {

// Each gives the text that its source holds, or none.
std::optional<std::string> FromSettingStore(const std::string& settingStoreKey, const std::type_info& type);
std::optional<std::string> FromSharedTextFile(const std::string& fileName, const std::type_info& type);
std::optional<std::string> FromResources(const std::string& path, const std::type_info& type);

bool Read(const std::string& dataString, const Engine::Fields& fields, const std::type_info& type);

}  // namespace RecordDetail

template <class Record>
bool TryLoadSerializableClassFromString(const std::string& dataString, Record& loadedObject) {
  Record record{};
  const bool isLoaded = RecordDetail::Read(dataString, Engine::Fields::Of(record), typeid(Record));
  loadedObject = isLoaded ? std::move(record) : Record{};
  return isLoaded;
}

namespace RecordDetail {

template <class Record>
bool Load(const std::optional<std::string>& text, Record& loadedObject) {
  if (text) return TryLoadSerializableClassFromString(*text, loadedObject);
  loadedObject = Record{};
  return false;
}

}  // namespace RecordDetail

/// A key that holds nothing gives false without a log line.
template <class Record>
bool TryLoadSerializableClassFromSettingStore(const std::string& settingStoreKey, Record& loadedObject) {
  return RecordDetail::Load(RecordDetail::FromSettingStore(settingStoreKey, typeid(Record)), loadedObject);
}

template <class Record>
bool TryLoadSerializableClassFromResources(const std::string& path, Record& loadedObject) {
  return RecordDetail::Load(RecordDetail::FromResources(path, typeid(Record)), loadedObject);
}

/// Reads a file shared with the maker's other apps. A missing or empty one gives false without a log line.
template <class Record>
bool TryLoadSerializableClassFromSharedTextFile(const std::string& fileName, Record& loadedObject) {
  return RecordDetail::Load(RecordDetail::FromSharedTextFile(fileName, typeid(Record)), loadedObject);
}

}  // namespace OrvikCore::Utils
