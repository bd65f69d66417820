/*
 * Lists the fields of the country and language records by name for `Engine::Fields`. The names are
 * separate strings, so renaming a member leaves its key as it was.
 */
#include "shell/localization/Countries.h"

namespace OrvikCore {

void Country::Describe(Engine::Fields& fields) {
  fields("title", title);
  fields("flagAssetName", flagAssetName);
  fields("CountryCode", CountryCode);
}

void SupportedLanguage::Describe(Engine::Fields& fields) {
  fields("systemLanguage", systemLanguage);
  fields("textAssetName", textAssetName);
  fields("isLocalaized", isLocalaized);
  fields("fontType", fontType);
  fields("languageKey", languageKey);
  fields("isRTL", isRTL);
}

void CountryEntry::Describe(Engine::Fields& fields) {
  fields("key", key);
  fields("value", value);
}

}  // namespace OrvikCore
