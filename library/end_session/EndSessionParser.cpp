/*
 * Turns a reply's text into card models and, as a side effect, stores the reply and its base data
 * in EndSessionDataManager. The carousel later takes its headline key and turning interval from
 * that stored reply, so it is stored before the models are returned.
 */
#include "library/end_session/EndSessionParser.h"

#include "framework/utils/Enums.h"
#include "framework/utils/Logging.h"
#include "library/end_session/EndSessionDataManager.h"

namespace OrvikCore::EndSession::Serializable::EndSessionParser {

std::optional<std::vector<CardsModelPtr>> Parse(const std::string& dataString) {
  EndSessionResponseData root;
  if (!Utils::TryLoadSerializableClassFromString(dataString, root)) return std::nullopt;
  // A reply without a date leaves the earlier base data, possibly from the cache, in use.
  if (!root.baseData.dateModified.empty()) EndSessionDataManager::Instance->SetBaseData(root.baseData);
  EndSessionDataManager::Instance->LastResponseData = root;

  std::vector<CardsModelPtr> models;
  for (const auto& item : root.cards) {
    if (!item) {
      Utils::SystemLogError("cardDataItem is null!");
      continue;
    }
    const CardsModelType type = Utils::GetEnumFromString(item->type, CardsModelType::None);
    if (type == CardsModelType::None) {
      Utils::SystemLogError("Bad CardType!");
    } else if (type != CardsModelType::CrossPromotion) {
      // RateUs is a known type but ends here, as no model is built for it.
      Utils::SystemLogError("No case found for cardsModelType[{}]", Engine::EnumName(type));
    } else if (auto record = item->Read<CrossPromotionData>()) {
      models.push_back(std::make_shared<CardsModel>(type, std::move(record)));
    }
  }
  return models;
}

}  // namespace OrvikCore::EndSession::Serializable::EndSessionParser
