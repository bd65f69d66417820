/*
 * Gives a text for a key by way of the text table. The optional list is read only when there is
 * one; otherwise the table gets an empty list to search.
 */
#include "library/promotion/BaseData.h"

namespace OrvikCore {

void BaseData::Describe(Engine::Fields& fields) {
  fields("dateModified", dateModified);
  fields("localizationTexts", localizationTexts);
  fields("languageCode", languageCode);
  fields("requestedLanguageCode", requestedLanguageCode);
}

std::string BaseData::GetLocalizationText(const std::string& key,
                                          const std::optional<std::string>& fallBackText) const {
  if (localizationTexts) return _texts.Find(*localizationTexts, key, fallBackText);
  return _texts.Find({}, key, fallBackText.value_or(""));
}

}  // namespace OrvikCore
