/*
 * Fills and reuses one page object for whichever game or bundle is opened. Open clears the old
 * video, activates the page, loads the pictures and starts the new video, whose first picture
 * sends the cover away. Close is the user's way out, with event and sound, while Hide is the plain
 * shutdown that the subclasses also use. Events carry the user action stored by Open.
 */
#include "library/pages/LibraryPage.h"

#include "cloud/analytics/AnalyticsManager.h"
#include "engine/animation/Tween.h"
#include "library/scene/LibraryManager.h"
#include "library/scene/Offer.h"

namespace OrvikCore::Library {

using Analytics::LibraryEventType;

void LibraryPage::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("videoItem", _videoItem);
  fields("textureItem", _textureItem);
  fields("gameIcon", _gameIcon);
  fields("buttonText", _buttonText);
  fields("ctaImage", _ctaImage);
  fields.Operation("Close", this, &LibraryPage::Close);
  fields.Operation("OnCTAButtonClick", this, &LibraryPage::OnCTAButtonClick);
}

void LibraryPage::Open(const LibraryGame& game, const UserActionModel& userActionModel,
                       const std::string& buttonTextKey) {
  // Before the page is active, so that its mute button does not take the previous video for one that plays.
  _videoItem->ClearVideo();
  GetNode().SetActive(true);
  // Has to be stored before the impression is sent below, or that event would carry the action of
  // the previous opening.
  _userActionModel = userActionModel;
  SetButtonText(*_ctaImage, *_buttonText, buttonTextKey);
  if (_gameIcon) _gameIcon->ReplaceTexture(game.iconUrl);
  _textureItem->ReplaceTexture(game.coverPhotoUrl);
  // With no video the cover stays up as the page's picture.
  if (!game.videoUrl.empty()) ShowVideo(game.videoUrl);
  SendAnalyticsEventIfNeeded(LibraryEventType::GamePageImpression);
}

void LibraryPage::ShowVideo(const std::string& videoUrl) {
  _videoItem->SetVideo(videoUrl);
  // Set anew for each opening, because ClearVideo dropped the actions of the last one.
  _videoItem->OnVideoStartPlayingAction =
      Engine::Callback<>(this, [this] { _textureItem->FadeOut(Engine::Callback<>(this, &LibraryPage::HideCover)); });
  _videoItem->OnVideoLoopPointReachedAction =
      Engine::Callback<>(this, [this] { SendAnalyticsEventIfNeeded(LibraryEventType::FullVideoView); });
}

void LibraryPage::HideCover() const {
  // Released too, or a cover that is slower than the video would still fade in over it.
  _textureItem->ReleaseTextureIfNeeded();
  _textureItem->GetNode().SetActive(false);
}

void LibraryPage::Close() {
  SendAnalyticsEventIfNeeded(LibraryEventType::GamePageCloseClick);
  LibraryManager::PlaySound(SoundManager::BUTTON_CLICK);
  Hide();
}

void LibraryPage::Hide() {
  LibraryManager::Instance->OnGameWindowClose();
  GetNode().SetActive(false);
  // A fade left running would go on working on the cover of a page that is already closed.
  Engine::Tween::Stop(&_textureItem->GetNode());
}

void LibraryPage::SendAnalyticsEventIfNeeded(LibraryEventType eventType) const {
  LibraryManager::Instance->SendAnalyticsEventIfNeeded(eventType, _userActionModel);
}

// Static and given its own copy of the action, because the gate may be answered when no page is
// left.
void LibraryPage::ReportGatePassed(const UserActionModel& userActionModel) {
  if (LibraryManager::Instance) {
    LibraryManager::Instance->SendAnalyticsEventIfNeeded(LibraryEventType::PassParentalGate, userActionModel);
  } else {
    // With the library scene gone there is no manager to send the event, so it goes straight into
    // the analytics batch.
    Analytics::AnalyticsManager::Instance->AddLibraryEventToBatch(LibraryEventType::PassParentalGate, userActionModel);
  }
}

}  // namespace OrvikCore::Library
