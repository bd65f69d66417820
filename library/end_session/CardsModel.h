#pragma once

#include <memory>

#include "library/end_session/data/CrossPromotionData.h"

namespace OrvikCore::Analytics {

enum class EndSessionEventType { CardImpression = 0, CardClick = 1, PassParentalGate = 2, DidNotPassParentalGate = 3 };

}  // namespace OrvikCore::Analytics

namespace OrvikCore::EndSession {

/// One entry of a reply's cards. The cards made from it share it, as does a gate that one of them waits for.
class CardsModel final {
 public:
  CardsModel(CardsModelType cardsModelType, std::unique_ptr<Serializable::CardsDataBase> data);

  void SendAnalyticsEventIfNeeded(Analytics::EndSessionEventType eventType, int localId, int scrollPosition) const;

  /// The record, when it is of that kind.
  Serializable::CrossPromotionData* CrossPromotion() const {
    return dynamic_cast<Serializable::CrossPromotionData*>(data.get());
  }

  const std::unique_ptr<Serializable::CardsDataBase> data;
  const CardsModelType cardsModelType;
  const int id = data->id;
  /// Whole real seconds since the app started.
  const int64_t timeOfCreation;
};

using CardsModelPtr = std::shared_ptr<const CardsModel>;

}  // namespace OrvikCore::EndSession
