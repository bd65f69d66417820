#include "library/pages/CreativePage.h"

#include "engine/animation/Tween.h"
#include "framework/lifecycle/LifecycleFlags.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Screen.h"
#include "library/scene/LibraryManager.h"
#include "library/scene/Offer.h"
#include "shell/settings/ApplicationHelpers.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore::Creative {
namespace {

using Analytics::CreativeEventType;
using Library::LibraryManager;

constexpr float PHONE_SCALE = 1.1f;
/// The share of its size from which the window grows, and to which it shrinks.
constexpr float SMALL = 0.5f;
constexpr float OPEN_TIME = 0.1f;
constexpr float CLOSE_TIME = 0.2f;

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
  const std::string path = "OrvikCore/Creative/" + className + (Utils::IsLandscape() ? "_Landscape" : "");
  Window* window = WindowManager::Instance->OpenWindowFromPath(path);
  if (isOfClass(window)) return window;
  Utils::SystemLogError("window is {}!", window ? "not " + className : "null");
  return nullptr;
}

void CreativePage::OnCreate() {
  if (Utils::IsTallScreen()) _window->SetLocalScale(PHONE_SCALE);
  Engine::Tween::ScaleFrom(_window, _window->LocalScale() * SMALL, {.time = OPEN_TIME, .ease = Engine::Ease::OutBack});
}

void CreativePage::Show(const Library::LibraryGame& game, CreativeModelPtr creativeModel,
                        const std::string& buttonTextKey) {
  _creativeModel = std::move(creativeModel);
  Library::SetButtonText(*_ctaImage, *_buttonText, buttonTextKey);
  if (_gameIcon) _gameIcon->LoadTexture(game.iconUrl);
  _textureItem->LoadTexture(game.coverPhotoUrl);
  if (game.videoUrl.empty()) return;
  _videoItem->SetVideo(game.videoUrl);
  _videoItem->OnVideoStartPlayingAction.Subscribe(this, &CreativePage::OnVideoStart);
}

void CreativePage::OnFirstFrame() {
  if (_creativeModel) _creativeModel->SendAnalyticsEventIfNeeded(CreativeEventType::PopupImpression);
}

void CreativePage::OnVideoStart() {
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
  LibraryManager::RestoreGameSound();
  _creativeModel->SendAnalyticsEventIfNeeded(CreativeEventType::PopupCloseClick);
  CloseWindow();
}

void CreativePage::CloseWindow() {
  if (IsClosing()) return;
  Window::CloseWindow();
  Engine::Tween::ScaleTo(
      _window, _window->LocalScale() * SMALL,
      {.time = CLOSE_TIME, .ease = Engine::Ease::InBack, .onComplete = {this, &Window::CloseWindowEnd}});
}

void CreativePage::OnDestroy() {
  if (LifecycleFlags::IsApplicationQuitting) return;
  LibraryManager::RestoreGameSound();
  Window::OnDestroy();
}

}  // namespace OrvikCore::Creative
