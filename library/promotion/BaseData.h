#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "library/common/TextTable.h"

namespace OrvikCore {

/// What the base data of the creatives and that of the end-session cards have in common: texts that outlive one reply.
struct BaseData {
  using LocalizationText = TextTable::Entry;

  /// Without a text for the key gives the fall-back text, and without that the key itself.
  std::string GetLocalizationText(const std::string& key, const std::optional<std::string>& fallBackText = {}) const;
  void Describe(Engine::Fields& fields);

  /// Only base data that has one is usable.
  std::string dateModified;
  std::optional<std::vector<LocalizationText>> localizationTexts;
  std::string languageCode;
  std::string requestedLanguageCode;

 private:
  TextTable _texts;
};

}  // namespace OrvikCore
