/*
 * Shows one game's cover in the carousel, and opens that game or, as the default card, the
 * library. A card is set up right after it is instantiated, by Init with a shared model and a
 * local id or by InitDefault without a model. The game is looked up again through FindGame when it
 * is needed, and events go out through the model with the card's id and position.
 */
#include "library/end_session/carousel/EndSessionCard.h"

#include "framework/utils/Logging.h"
#include "framework/utils/Screen.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/scene/LibraryManager.h"

namespace OrvikCore::EndSession {
namespace {

using Analytics::EndSessionEventType;
using Library::LibraryDataManager;

// At this scale a cover is about 970 by 545; on a very tall screen it is 1.05 times that, about
// 1018.5 by 572.6.
constexpr Engine::Vec2 COVER_SIZE{1343, 755};
constexpr float COVER_SCALE = 0.7222636f;
constexpr float VERY_TALL_SCALE = 1.05f;
constexpr int MOST_IMPRESSIONS = 2;

}  // namespace

void EndSessionCard::OnCreate() {
  ButtonBase::OnCreate();
  // Init and InitDefault load into this component, so it has to be found before they run.
  _textureComponent = GetNode().Get<MediaGeneric::TextureComponent>();
}

void EndSessionCard::OnFirstFrame() {
  GetNode().SetSize(COVER_SIZE * COVER_SCALE * (Utils::IsVeryTallScreen() ? VERY_TALL_SCALE : 1));
}

void EndSessionCard::InitDefault() {
  _isDefaultCard = true;
  const Library::LibraryGame* featured = LibraryDataManager::Instance->CurrentData().GetFeaturedGame();
  if (featured) _textureComponent->LoadTexture(featured->coverPhotoUrl);
}

void EndSessionCard::Init(CardsModelPtr cardsModel, int localId, int scrollPosition) {
  _cardsModel = std::move(cardsModel);
  _localId = localId;
  _scrollPosition = scrollPosition;
  if (const auto* game = FindGame()) _textureComponent->LoadTexture(game->assets.snapshotCardCoverPhoto);
}

const Serializable::CrossPromotionData::Game* EndSessionCard::FindGame() const {
  const auto* data = _cardsModel->CrossPromotion();
  if (!data) {
    Utils::SystemLogError("No case found for cardsModelType[{}]", Engine::EnumName(_cardsModel->cardsModelType));
    return nullptr;
  }
  const auto* game = data->FindGame(_localId);
  if (!game) Utils::SystemLogError("game is null for localId[{}]", _localId);
  return game;
}

void EndSessionCard::OnClick() {
  if (_isDefaultCard)
    return Library::LibraryManager::OpenScene(Library::LibraryType::Regular, Engine::LoadMode::Additive);
  if (!_cardsModel) return Utils::SystemLogError("_cardsModel == null");
  // The click is reported even when the lookup below finds no game.
  SendAnalyticsEventIfNeeded(EndSessionEventType::CardClick);
  const auto* game = FindGame();
  if (!game) return;

  LibraryDataManager::OnFinish reportGate;
  // Only a game that is not installed gets a gate callback; for an installed one it stays empty.
  if (!LibraryDataManager::Instance->IsGameInstalled(game->gameId)) {
    // A later reply can replace this card while the gate is open.
    reportGate = [model = _cardsModel, localId = _localId, position = _scrollPosition](bool isSuccess) {
      model->SendAnalyticsEventIfNeeded(
          isSuccess ? EndSessionEventType::PassParentalGate : EndSessionEventType::DidNotPassParentalGate, localId,
          position);
    };
  }
  LibraryDataManager::Instance->OpenGame(game->gameId, /*ifOpenStoreShowParentalGate=*/true, {}, reportGate);
}

void EndSessionCard::SendAnalyticsEventIfNeeded(EndSessionEventType eventType) {
  if (!_cardsModel) return;
  if (eventType == EndSessionEventType::CardImpression) {
    // A missing entry starts at 0, so the first two impressions pass and the third returns here.
    // The counter belongs to the card, so cards made for a new reply start afresh.
    int& impressions = _cardImpressionCounter[_localId];
    if (impressions >= MOST_IMPRESSIONS) return;
    ++impressions;
  }
  _cardsModel->SendAnalyticsEventIfNeeded(eventType, _localId, _scrollPosition);
}

}  // namespace OrvikCore::EndSession
