#include "library/common/TextTable.h"

#include "framework/utils/Logging.h"

namespace OrvikCore {

void TextTable::Entry::Describe(Engine::Fields& fields) {
  fields("key", key);
  fields("value", value);
}

std::string TextTable::Find(std::span<const Entry> entries, const std::string& key,
                            const std::optional<std::string>& fallBackText) const {
  if (key.empty()) {
    Utils::SystemLogError("key is null or empty!");
    return "";
  }
  if (_texts.empty()) {
    for (const Entry& entry : entries) _texts.try_emplace(entry.key, entry.value);
  }
  if (const auto found = _texts.find(key); found != _texts.end()) return found->second;
  if (!fallBackText) Utils::SystemLogError("No text found for key[{}]", key);
  return fallBackText.value_or(key);
}

}  // namespace OrvikCore
