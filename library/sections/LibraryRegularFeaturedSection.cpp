/*
 * Fills the section with the catalogue's featured game and reports what the player does with it.
 * Init keeps a copy of the game and builds the action model that goes with the events sent from
 * here: the impression at once, the click from the button, and the full view from the video. If
 * there is no featured game, the button is hidden and a click would only log an error.
 */
#include "library/sections/LibraryRegularFeaturedSection.h"

#include "framework/utils/Logging.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/scene/LibraryManager.h"
#include "library/scene/Offer.h"

namespace OrvikCore::Library {

using Analytics::LibraryEventType;

void LibraryRegularFeaturedSection::Describe(Engine::Fields& fields) {
  LibraryFeaturedSectionBase::Describe(fields);
  fields("buttonImage", _buttonImage);
  fields("buttonText", _buttonText);
  fields("textureComponent", _textureComponent);
  fields("gameIcon", _gameIcon);
  fields.Operation("OnPlayButtonClick", this, &LibraryRegularFeaturedSection::OnPlayButtonClick);
}

void LibraryRegularFeaturedSection::Init() {
  LibraryFeaturedSectionBase::Init();
  if (!_textureComponent) _textureComponent = GetNode().Get<LibraryTextureComponent>();
  if (!_textureComponent) Utils::SystemLogError("_textureItem is null!");

  LibraryData& data = LibraryDataManager::Instance->CurrentData();
  const LibraryGame* game = data.GetFeaturedGame();
  if (!game) {
    _buttonImage->GetNode().SetActive(false);
    return Utils::SystemLogError("FeaturedSection: _game is null!");
  }
  _game = *game;
  // Must be set before the impression is sent, since the sender passes on whatever the member
  // holds. The installed state is read here once, so a later install does not change what a click
  // reports.
  _userActionModel = UserActionFor(*game, LibraryManager::FEATURED_SECTION_ID);
  SendAnalyticsEventIfNeeded(LibraryEventType::FeaturedImpression);

  if (_textureComponent) _textureComponent->SetTexture(game->coverPhotoUrl);
  if (_gameIcon) _gameIcon->SetTexture(game->iconUrl);
  // A game without a video never reaches OnVideoStart, so its cover stays.
  if (VideoComponent && !game->videoUrl.empty()) {
    VideoComponent->SetVideo(game->videoUrl);
    VideoComponent->OnVideoStartPlayingAction = Engine::Callback<>(this, &LibraryRegularFeaturedSection::OnVideoStart);
  }
  SetButtonText(*_buttonImage, *_buttonText, ButtonTextKeyFor(*game, data.regularStructure.featured.buttonTextKey));
}

void LibraryRegularFeaturedSection::OnVideoStart() {
  // The node is destroyed in the fade's callback and not right here, where the cover would vanish
  // without fading.
  if (_textureComponent) _textureComponent->FadeOut([cover = _textureComponent] { cover->GetNode().Destroy(); });
  // Set only once the video has started, so a full view cannot be reported before that.
  VideoComponent->OnVideoLoopPointReachedAction =
      Engine::Callback<>(this, [this] { SendAnalyticsEventIfNeeded(LibraryEventType::FullVideoView); });
}

void LibraryRegularFeaturedSection::OnPlayButtonClick() {
  if (!_game) return Utils::SystemLogError("_game is null!");
  LibraryManager::PlaySound(SoundManager::BUTTON_CLICK);
  SendAnalyticsEventIfNeeded(LibraryEventType::FeaturedClick);
  LibraryManager::Instance->ShowGameWindow(_game->id, LibraryManager::FEATURED_SECTION_ID);
}

void LibraryRegularFeaturedSection::SendAnalyticsEventIfNeeded(LibraryEventType eventType) const {
  LibraryManager::Instance->SendAnalyticsEventIfNeeded(eventType, _userActionModel);
}

}  // namespace OrvikCore::Library
