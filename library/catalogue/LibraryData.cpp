#include "library/catalogue/LibraryData.h"

#include "framework/utils/Enums.h"
#include "framework/utils/Logging.h"

namespace OrvikCore::Library {
namespace {

using Utils::SystemLogError;

constexpr int64_t DEFAULT_CONVERSION_PERIOD = 300;

}  // namespace

const LibraryGame* LibraryData::GetGame(int gameId) const {
  if (!_gameIndices) {
    _gameIndices.emplace();
    for (size_t i = 0; i < games.size(); ++i) _gameIndices->try_emplace(games[i].id, i);
  }
  if (const auto found = _gameIndices->find(gameId); found != _gameIndices->end()) return &games.at(found->second);
  SystemLogError("No game found for gameId[{}]", gameId);
  return nullptr;
}

std::string LibraryData::GetLocalizationText(const std::string& key,
                                             const std::optional<std::string>& fallBackText) const {
  return _texts.Find(localizationTexts, key, fallBackText);
}

int64_t LibraryData::GetConversionPeriod(UserActionType conversionType) const {
  if (!_periods) {
    _periods.emplace();
    for (const ConversionPeriod& entry : conversionPeriods) {
      if (UserActionType type; Utils::TryGetEnumFromString(entry.type, type)) (*_periods)[type] = entry.period;
    }
  }
  return _periods->try_emplace(conversionType, DEFAULT_CONVERSION_PERIOD).first->second;
}

LibraryStructureBase* LibraryData::GetStructure(LibraryType libraryType) {
  if (libraryType == LibraryType::Regular) return &regularStructure;
  SystemLogError("No case found for libraryType[{}]", Engine::EnumName(libraryType));
  return nullptr;
}

void LibraryData::ConversionPeriod::Describe(Engine::Fields& fields) {
  fields("type", type);
  fields("period", period);
}

void LibraryData::Describe(Engine::Fields& fields) {
  fields("regularStructure", regularStructure);
  fields("games", games);
  fields("localizationTexts", localizationTexts);
  fields("languageCode", languageCode);
  fields("countryCode", countryCode);
  fields("dateModified", dateModified);
  fields("cmsVersion", cmsVersion);
  fields("publishTimestamp", publishTimestamp);
  fields("relatedGames", relatedGames);
  fields("top10Games", top10Games);
  fields("top10GamesFallback", top10GamesFallback);
  fields("countryLocalizedName", countryLocalizedName);
  fields("conversionPeriods", conversionPeriods);
}

}  // namespace OrvikCore::Library
