/*
 * Fills the carousel with cards from the data manager or with the default card, and moves it. Two
 * flows meet here: SlideIn runs once from the first frame and waits for _isInited, while Init and
 * InitDefault may come before or after it and more than once. StartTurningIfNeeded is called at
 * the end of both SlideIn and Init, so turning begins with whichever finishes last. ClearCards
 * undoes the previous fill and has to come before new cards are made.
 */
#include "library/end_session/carousel/EndSessionCardsController.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/ui/controls/Button.h"
#include "framework/utils/Children.h"
#include "framework/utils/Logging.h"
#include "library/common/Labels.h"
#include "library/end_session/EndSessionDataManager.h"
#include "library/end_session/carousel/EndSessionCard.h"

namespace OrvikCore::EndSession {
namespace {

constexpr float SLIDE_IN_DELAY = 0.5f;
constexpr float SLIDE_IN_SECONDS = 1.2f;
constexpr float TURNING_DELAY = 0.2f;
/// Far more than any real reply has. They are made in one frame, which a faulty one must not stall.
constexpr int MAX_CARDS = 60;
constexpr const char* DEFAULT_HEADLINE = "Explore Orvik";

std::string HeadlineOfLastReply() {
  const EndSessionDataManager& manager = *EndSessionDataManager::Instance;
  // The key is from the last reply, but the text is looked up in the current base data, which an
  // undated reply leaves unchanged.
  if (!manager.LastResponseData) return "";
  return manager.CurrentBaseData.GetLocalizationText(manager.LastResponseData->snapshotBottomSectionTitleKey);
}

}  // namespace

void EndSessionCardsController::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("circularList", _circularList);
  fields("dots", _dots);
  fields("cardPrefab", _cardPrefab);
  fields("headline", _headline);
  fields("animateInOffset", _animateInOffset);
}

void EndSessionCardsController::OnCreate() {
  GetNode().SetLocalPosition(GetNode().LocalPosition() + _animateInOffset);
  _circularList->OnInstanceStopAction.Subscribe(this, &EndSessionCardsController::OnListStop);
}

Engine::Routine EndSessionCardsController::SlideIn() {
  co_await Engine::Until([this] { return _isInited; });
  co_await Engine::Seconds(SLIDE_IN_DELAY);
  co_await Engine::Until([] { return AllowVisible; });
  Engine::Tween::MoveTo(&GetNode(), GetNode().LocalPosition() - _animateInOffset,
                        {.time = SLIDE_IN_SECONDS, .isLocal = true});
  // The tween is not awaited: turning is allowed about 0.2 seconds into a 1.2-second slide, so
  // _didSlideIn means the slide has begun, not ended.
  co_await Engine::NextFrame();
  co_await Engine::Seconds(TURNING_DELAY);
  _didSlideIn = true;
  StartTurningIfNeeded();
}

void EndSessionCardsController::StartTurningIfNeeded() {
  if (_didSlideIn && _circularList->BoxCount() > 1) _turning = StartRoutine(TurnByItself());
}

Engine::Routine EndSessionCardsController::TurnByItself() {
  const auto& reply = EndSessionDataManager::Instance->LastResponseData;
  if (!reply) co_return Utils::SystemLogError("LastResponseData is null!");
  const float interval = static_cast<float>(reply->snapshotCardsInterval) / 1000;
  if (interval <= 0) co_return Utils::SystemLogError("interval <= 0f");

  while (true) {
    // Holding a card sets the timer back to 0, so a full interval passes after release.
    for (float timer = 0; timer < interval; timer = IsCardHeld() ? 0 : timer + Engine::Time::Delta()) {
      co_await Engine::NextFrame();
    }
    const int count = _circularList->BoxCount();
    // Goes down one box, which is the reply's next card, since the boxes are in reverse. With 3
    // boxes the order is 2, 1, 0, 2; adding count keeps box 0 from giving -1.
    _circularList->MoveToListBoxIndex((_circularList->GetCenteredBox()->listBoxID + count - 1) % count);
  }
}

bool EndSessionCardsController::IsCardHeld() const {
  const auto isPressed = [](const ListBox* box) { return box->GetNode().Get<Engine::Button>()->IsPressed(); };
  return _circularList->IsDragging || std::ranges::any_of(_circularList->listBoxes, isPressed);
}

void EndSessionCardsController::OnListStop(ListBox* box) {
  _dots->SetSelected(_circularList->BoxCount() - 1 - box->listBoxID);
  // Settling again on the same box, as after a short drag, is not a new impression.
  if (std::exchange(_lastStopIndex, box->listBoxID) == box->listBoxID) return;
  box->GetNode().Get<EndSessionCard>()->SendAnalyticsEventIfNeeded(Analytics::EndSessionEventType::CardImpression);
}

void EndSessionCardsController::Init(const std::vector<CardsModelPtr>& models) {
  ClearCards();
  // ClearCards has just removed any default card. With the flag still set, the InitDefault call
  // below would return at once and leave the list empty.
  _isInitedDefault = false;
  int leftOut = 0;
  for (const CardsModelPtr& model : models) leftOut += CreateCards(model);
  if (leftOut > 0) Utils::SystemLogError("Too many cards! maxCards[{}] leftOut[{}]", MAX_CARDS, leftOut);
  const auto boxes = Utils::GetComponentsInImmediateChildren<ListBox>(&_circularList->GetNode());
  if (boxes.empty()) return InitDefault();

  _circularList->listBoxes.assign(boxes.rbegin(), boxes.rend());
  if (boxes.size() > 1) StartList();
  SetLabel(*_headline, HeadlineOfLastReply());
  _isInited = true;
  StartTurningIfNeeded();
}

void EndSessionCardsController::InitDefault() {
  // A repeat call keeps the default card, but after Init has shown cards it replaces them.
  if (_isInitedDefault) return;
  ClearCards();
  _cardPrefab->Instantiate<EndSessionCard>(&_circularList->GetNode())->InitDefault();
  _headline->SetText(DEFAULT_HEADLINE);
  _isInited = _isInitedDefault = true;
}

void EndSessionCardsController::ClearCards() {
  // Left running, the old routine would go on asking for the centered box and dividing by the box
  // count after the boxes are gone.
  _turning.Stop();
  _lastStopIndex = NO_STOP;
  Utils::RemoveChildren(_circularList->GetNode());
  _circularList->listBoxes.clear();
  _circularList->SetEnabled(false);
  _dots->Hide();
}

int EndSessionCardsController::CreateCards(const CardsModelPtr& model) const {
  if (!model->CrossPromotion()) {
    Utils::SystemLogError("No case found for cardsModelType[{}]", Engine::EnumName(model->cardsModelType));
    return 0;
  }
  const auto& gamesToShow = model->CrossPromotion()->GetGamesToShow();
  int position = 0, leftOut = 0;
  for (size_t i = 0; i < gamesToShow.size(); ++i) {
    // The limit is on the whole list, across models: with 58 cards there, a model with 5 games
    // adds 2 and leaves out 3.
    if (_circularList->GetNode().ChildCount() >= MAX_CARDS) {
      leftOut += gamesToShow[i].has_value();
    } else if (!gamesToShow[i]) {
      Utils::SystemLogError("gamesToShow[i] is null for i[{}]", i);
    } else {
      auto* card = _cardPrefab->Instantiate<EndSessionCard>(&_circularList->GetNode());
      // Positions skip holes: a list of game, hole, game gives 1 and 2.
      card->Init(model, gamesToShow[i]->localId, ++position);
    }
  }
  return leftOut;
}

void EndSessionCardsController::StartList() const {
  const int count = _circularList->BoxCount();
  _circularList->SetEnabled(true);
  _circularList->Init();
  _circularList->MoveToListBoxIndex(count - 1);
  _dots->Init(count);
  _dots->SetSelected(count - 1);
  _dots->Show();
}

}  // namespace OrvikCore::EndSession
