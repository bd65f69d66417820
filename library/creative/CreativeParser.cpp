/*
 * Turns the text of a creative reply into a list of models. Parse loads the text into one response
 * object, hands the base data and the auto-pop limit to the manager, then has each item read as
 * the record class that its type name calls for. The manager's instance must exist before a text
 * that loads is parsed, as Parse uses it without a test.
 */
#include "library/creative/CreativeParser.h"

#include <fmt/ranges.h>

#include <ctime>

#include "framework/utils/Enums.h"
#include "framework/utils/Platform.h"
#include "library/creative/CreativeManager.h"
#include "library/creative/data/BundleCrossPromotionData.h"
#include "library/creative/data/CreativeResponseData.h"
#include "library/creative/data/CrossPromotionData.h"

namespace OrvikCore::Creative::CreativeParser {
namespace {

using namespace Serializable;

constexpr const char* SHOULD_LOG_KEY = "OrvikCore_Editor_Analytics_ShouldLogCreativeInfo";

// Maps a type to the record class that holds its fields. A null result makes Parse leave the item
// out. PlayNext is a member of the enum but has no case here, so it ends in the default branch and
// is logged by name.
std::unique_ptr<CreativeDataBase> ReadRecord(CreativeType type, const CreativeDataItem& item) {
  switch (type) {
    case CreativeType::CrossPromotion: return item.Read<CrossPromotionData>();
    case CreativeType::RateUs: return item.Read<RateUsData>();
    case CreativeType::LibraryScene: return item.Read<LibrarySceneData>();
    case CreativeType::BundleCrossPromotion: return item.Read<BundleCrossPromotionData>();
    case CreativeType::CustomUrl: return item.Read<CustomUrlData>();
    case CreativeType::None: Utils::SystemLogError("Bad CreativeType!"); return nullptr;
    default: Utils::SystemLogError("No case found for creativeType[{}]", Engine::EnumName(type)); return nullptr;
  }
}

// Writes one log entry with the ids, the highest timestamp and each record as JSON. With no models
// the timestamp stays 0.
void LogCreativeInfo(const std::vector<CreativeModelPtr>& models, int maxAutoPopsAmount) {
  std::vector<int> ids;
  int64_t newest = 0;
  std::string records;
  for (const CreativeModelPtr& model : models) {
    ids.push_back(model->id);
    newest = std::max(newest, model->timestamp);
    records += "\n" + Engine::ToJson(*model->data);
  }
  const std::time_t time = newest;
  std::tm local{};
  char date[32] = "";
  // The date is in the device's local time and stays an empty string if the conversion fails.
  if (localtime_r(&time, &local)) std::strftime(date, sizeof date, "%F %T", &local);
  Utils::SystemLog("Creatives ids[{}] timestamp[{}] date[{}] maxAutoPopsAmount[{}]{}", fmt::join(ids, ", "), newest,
                   date, maxAutoPopsAmount, records);
}

}  // namespace

std::optional<std::vector<CreativeModelPtr>> Parse(const std::string& dataString) {
  CreativeResponseData root;
  if (!Utils::TryLoadSerializableClassFromString(dataString, root)) return std::nullopt;
  // Base data without a modification date is not handed over, so the manager keeps what it had.
  // The auto-pop limit below is replaced in either case.
  if (!root.baseData.dateModified.empty()) CreativeManager::Instance->SetBaseData(root.baseData);
  CreativeManager::Instance->MaxAutoPopsAmount = root.maxAutoPopsAmount;

  std::vector<CreativeModelPtr> models;
  for (const auto& item : root.list) {
    if (!item) {
      Utils::SystemLogError("creativeDataItem is null!");
      continue;
    }
    // An unknown type name becomes None, which ReadRecord logs and answers with null, so one odd
    // item does not cost the rest of the list.
    const CreativeType type = Utils::GetEnumFromString(item->type, CreativeType::None);
    if (auto record = ReadRecord(type, *item)) {
      models.push_back(std::make_shared<CreativeModel>(root.sceneName, type, std::move(record)));
    }
  }
  if (Utils::IsEditor() && Engine::Settings::GetInt(SHOULD_LOG_KEY) == 1) {
    LogCreativeInfo(models, root.maxAutoPopsAmount);
  }
  return models;
}

}  // namespace OrvikCore::Creative::CreativeParser
