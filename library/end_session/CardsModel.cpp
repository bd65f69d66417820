/*
 * Wraps one record of cards and reports what happens to its cards. An event is translated to an
 * action, joined with the record's id, the card's id and position and, for a known game, whether
 * it is installed, and then added to the analytics batch.
 */
#include "library/end_session/CardsModel.h"

#include "cloud/analytics/AnalyticsManager.h"
#include "engine/core/Time.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Numbers.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/end_session/EndSessionDataManager.h"

namespace OrvikCore::EndSession {
namespace {

using namespace Analytics::GameEventTypes;
using Analytics::EndSessionEventType;

std::optional<Action> ActionOf(EndSessionEventType eventType) {
  switch (eventType) {
    case EndSessionEventType::CardImpression: return Action::Impression;
    case EndSessionEventType::CardClick: return Action::Click;
    case EndSessionEventType::PassParentalGate: return Action::PassParentalGate;
    case EndSessionEventType::DidNotPassParentalGate: return Action::DidNotPassParentalGate;
  }
  // Reached only by a value outside the enumerators; the caller then logs an error and sends
  // nothing.
  return std::nullopt;
}

int64_t PublishTimestamp() {
  const std::string& dateModified = EndSessionDataManager::Instance->CurrentBaseData.dateModified;
  // No date gives -1 and one that is not a number gives 0, so the two cases stay apart in the
  // events.
  return dateModified.empty() ? -1 : Utils::ParseNumber<int64_t>(dateModified).value_or(0);
}

}  // namespace

// The record must not be null: id is initialised from data->id, which works because data is
// declared before it in the class. The cast drops the fraction of the time, so 12.9 becomes 12.
CardsModel::CardsModel(CardsModelType cardsModelType, std::unique_ptr<Serializable::CardsDataBase> record)
    : data(std::move(record)),
      cardsModelType(cardsModelType),
      timeOfCreation(static_cast<int64_t>(Engine::Time::Real())) {}

void CardsModel::SendAnalyticsEventIfNeeded(EndSessionEventType eventType, int localId, int scrollPosition) const {
  const std::optional<Action> action = ActionOf(eventType);
  if (!action) return Utils::SystemLogError("No case found for action[{}]", Engine::EnumName(eventType));

  // Stays without a value when the record is of another kind or has no game with this localId,
  // which differs from "0" for a game that is not installed.
  std::optional<std::string> info;
  if (const auto* game = CrossPromotion() ? CrossPromotion()->FindGame(localId) : nullptr) {
    info = Library::LibraryDataManager::Instance->IsGameInstalled(game->gameId) ? "1" : "0";
  }
  // The publish time is read when the event is sent, so it belongs to the data current then, which
  // may be newer than this model.
  Analytics::AnalyticsManager::Instance->AddGameEventToBatch({.category = Category::Snapshot,
                                                              .subCategory = SubCategory::Cards,
                                                              .groupId = id,
                                                              .action = action,
                                                              .contentId = localId,
                                                              .position = scrollPosition,
                                                              .info = info,
                                                              .publishTimestamp = PublishTimestamp()});
}

}  // namespace OrvikCore::EndSession
