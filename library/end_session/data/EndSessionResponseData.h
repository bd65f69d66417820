#pragma once

#include "library/promotion/BaseData.h"
#include "library/promotion/TypedItem.h"

namespace OrvikCore::EndSession {

/// The texts of the cards. Its "dateModified" is a number, which the card events carry.
struct EndSessionBaseData : BaseData {
  void Describe(Engine::Fields& fields) {
    fields("snapshotVersion", snapshotVersion);
    BaseData::Describe(fields);
  }

  int snapshotVersion = 0;
};

namespace Serializable {

using CardsDataItem = TypedItem;

/// The "snapshot_data" of an analytics reply.
struct EndSessionResponseData {
  void Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("cards", cards);
    fields("baseData", baseData);
    fields("snapshotCardsInterval", snapshotCardsInterval);
    fields("snapshotTopSectionTitleKey", snapshotTopSectionTitleKey);
    fields("snapshotBottomSectionTitleKey", snapshotBottomSectionTitleKey);
  }

  int id = 0;
  std::vector<std::optional<CardsDataItem>> cards;
  EndSessionBaseData baseData;
  /// For how many milliseconds each card stays.
  int64_t snapshotCardsInterval = 0;
  std::string snapshotTopSectionTitleKey;
  /// Of the carousel's headline.
  std::string snapshotBottomSectionTitleKey;
};

}  // namespace Serializable
}  // namespace OrvikCore::EndSession
