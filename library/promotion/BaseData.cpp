#include "library/promotion/BaseData.h"

#include "framework/utils/Logging.h"

namespace OrvikCore {

void BaseData::Describe(Engine::Fields& fields) {
  fields("dateModified", dateModified);
  fields("localizationTexts", localizationTexts);
  fields("languageCode", languageCode);
  fields("requestedLanguageCode", requestedLanguageCode);
}

std::string BaseData::GetLocalizationText(const std::string& key,
                                          const std::optional<std::string>& fallBackText) const {
  if (key.empty()) {
    Utils::SystemLogError("key is null or empty!");
    return "";
  }
  if (!localizationTexts) return fallBackText.value_or("");
  if (_texts.empty()) {
    for (const LocalizationText& text : *localizationTexts) _texts.try_emplace(text.key, text.value);
  }
  if (const auto found = _texts.find(key); found != _texts.end()) return found->second;
  if (fallBackText) return *fallBackText;
  Utils::SystemLogError("No text found for key[{}]", key);
  return key;
}

}  // namespace OrvikCore
