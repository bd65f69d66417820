/*
 * Opens the window template that suits the screen, fills in the texts and pictures, and runs the
 * window until it closes. The cover shows first; once the video starts, it fades out and the
 * game's own sound is muted. The sound is restored both by the close button and on destruction.
 * Analytics events go out through the creative's model, so Show has to set it before a tap can be
 * handled.
 */
#include "library/pages/CreativePage.h"

#include "engine/scene/Scenes.h"
#include "framework/lifecycle/LifecycleFlags.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Screen.h"
#include "library/creative/popups/WindowTweens.h"
#include "library/scene/LibraryManager.h"
#include "library/scene/Offer.h"
#include "shell/settings/ApplicationHelpers.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore::Creative {
namespace {

using Analytics::CreativeEventType;
using Library::LibraryManager;

constexpr float PHONE_SCALE = 1.1f;

}  // namespace

void CreativePage::Describe(Engine::Fields& fields) {
  Window::Describe(fields);
  fields("videoItem", _videoItem);
  fields("textureItem", _textureItem);
  fields("gameIcon", _gameIcon);
  fields("buttonText", _buttonText);
  fields("ctaImage", _ctaImage);
  fields("window", _window);
  fields.Operation("OnCloseButtonClick", this, &CreativePage::OnCloseButtonClick);
  fields.Operation("OnCTAButtonClick", this, &CreativePage::OnCTAButtonClick);
}

Window* CreativePage::OpenWindow(const std::string& className, bool (*isOfClass)(Window*)) {
  // In landscape, CreativeLibraryGameWindow becomes
  // "OrvikCore/Creative/CreativeLibraryGameWindow_Landscape"; otherwise the name has no suffix.
  const std::string path = "OrvikCore/Creative/" + className + (Utils::IsLandscape() ? "_Landscape" : "");
  Window* window = WindowManager::Instance->OpenWindowFromPath(path);
  // The check has to come before the static_cast in Open. It is a dynamic_cast, which yields null
  // for a null window as well, so both failures reach the error line.
  if (isOfClass(window)) return window;
  Utils::SystemLogError("window is {}!", window ? "not " + className : "null");
  return nullptr;
}

void CreativePage::OnCreate() {
  if (Utils::IsTallScreen()) _window->SetLocalScale(PHONE_SCALE);
  TweenIn(*_window);
  // A creative belongs to the scene that it came for, but windows outlive scenes.
  Engine::Scenes::OnLoaded.Subscribe(this, [this](Engine::Scene&, Engine::LoadMode) { GetNode().Destroy(); });
}

void CreativePage::Show(const Library::LibraryGame& game, CreativeModelPtr creativeModel,
                        const std::string& buttonTextKey) {
  _creativeModel = std::move(creativeModel);
  Library::SetButtonText(*_ctaImage, *_buttonText, buttonTextKey);
  if (_gameIcon) _gameIcon->LoadTexture(game.iconUrl);
  _textureItem->LoadTexture(game.coverPhotoUrl);
  // Without a video the cover simply stays, and the game's sound is never muted by this page.
  if (game.videoUrl.empty()) return;
  _videoItem->SetVideo(game.videoUrl);
  _videoItem->OnVideoStartPlayingAction.Subscribe(this, &CreativePage::OnVideoStart);
}

void CreativePage::OnFirstFrame() {
  // The model is null if Show has not run by the first frame, and no impression is sent then.
  if (_creativeModel) _creativeModel->SendAnalyticsEventIfNeeded(CreativeEventType::PopupImpression);
}

void CreativePage::OnVideoStart() {
  // Captures the cover rather than the page. The mute waits for the end of the fade, not its
  // start.
  _textureItem->FadeOut([cover = _textureItem] {
    Utils::SetGameSoundMute(true, {SOUND_CHANNEL});
    // Not merely hidden, or a cover that is slower than the video would still fade in over it.
    cover->GetNode().Destroy();
  });
}

void CreativePage::AcknowledgeCTAClick() const {
  _creativeModel->SendAnalyticsEventIfNeeded(CreativeEventType::PopupCTAClick);
  SoundManager::instance->Play(SoundManager::BUTTON_CLICK, 1, 1, SOUND_CHANNEL);
}

void CreativePage::OnCloseButtonClick() {
  // Further taps during the closing animation would otherwise send the close event again.
  if (IsClosing()) return;
  // Brings the sound back at the tap instead of after the closing animation.
  LibraryManager::RestoreGameSound();
  _creativeModel->SendAnalyticsEventIfNeeded(CreativeEventType::PopupCloseClick);
  CloseWindow();
}

void CreativePage::CloseWindow() {
  // CloseWindowEnd runs when the tween is done, so the window stays alive while it animates.
  CloseOnce([this] { TweenOut(*_window, {this, &Window::CloseWindowEnd}); });
}

void CreativePage::OnDestroy() {
  if (LifecycleFlags::IsApplicationQuitting) return;
  // Covers the ways out that bypass the close button, such as the destruction on a scene load.
  LibraryManager::RestoreGameSound();
  Window::OnDestroy();
}

}  // namespace OrvikCore::Creative
