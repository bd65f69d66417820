/*
 * Loads one picture through LibraryManager, fades it in when it arrives and gives the texture back
 * when it is no longer wanted. In a list, OnItemReady and the clip changes of the image decide
 * when to load, and a stay out of sight of some length ends in ReleaseTexture. On a page,
 * ReplaceTexture loads straight away. _didLoadTexture guards against a second request, while
 * _loadNumber separates the answer to the present request from answers to released ones.
 */
#include "library/media/LibraryTextureComponent.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "framework/lifecycle/LifecycleFlags.h"
#include "framework/textures/RemoteTexturesManager.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Timers.h"
#include "library/scene/LibraryManager.h"

namespace OrvikCore::Library {
namespace {

/// A picture that comes sooner than this is not worth a flash of the placeholder.
constexpr float PLACEHOLDER_DELAY = 0.1f;
constexpr float FADE_TIME = 0.3f;
// Multiplied by INVISIBLE_CHECK_INTERVAL, which is 1, this gives a wait of 2 seconds out of sight.
constexpr int INVISIBLE_CHECKS_BEFORE_RELEASE = 2;

/// A closing scene frees all of its textures by itself.
bool IsSceneRunning() {
  return !LifecycleFlags::IsApplicationQuitting && LibraryManager::Instance &&
         !LibraryManager::Instance->IsSceneClosing();
}

}  // namespace

void LibraryTextureComponent::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("image", _image);
  fields("textureLoading", _textureLoading);
}

void LibraryTextureComponent::OnCreate() {
  _canvasGroup = GetNode().Get<Engine::CanvasGroup>();
  SetAlpha(0);
}

void LibraryTextureComponent::OnDestroy() {
  if (IsSceneRunning()) ReleaseTexture();
}

void LibraryTextureComponent::SetTexture(const std::string& textureUrl) {
  if (textureUrl.empty()) return Utils::SystemLogError("textureUrl is null or empty!");
  _textureUrl = textureUrl;
  // std::exchange returns the old flag, so the clip subscription is made once, on the first call.
  // That call leaves the loading to OnItemReady or OnCullStateChanged.
  if (!std::exchange(_didSetTextureCalledOnce, true)) {
    return _image->OnClipChanged.Subscribe(this, &LibraryTextureComponent::OnCullStateChanged);
  }
  ReleaseTextureIfNeeded();
  LoadTextureIfNeeded();
}

void LibraryTextureComponent::ReplaceTexture(const std::string& textureUrl) {
  // A fade still running on this node would go on writing its alpha over the new picture.
  Engine::Tween::Stop(&GetNode());
  ReleaseTextureIfNeeded();
  ResetAppearanceIfNeeded();
  _textureUrl.clear();
  SetTexture(textureUrl);
  // On the very first call SetTexture has merely subscribed, so the load has to be started here.
  // On later calls it is already under way and _didLoadTexture turns this into a no-op. An empty
  // address leaves _textureUrl cleared, and nothing loads.
  if (!_textureUrl.empty()) LoadTextureIfNeeded();
}

void LibraryTextureComponent::LoadTextureIfNeeded() {
  if (_didLoadTexture) return;
  if (_textureUrl.empty()) return Utils::SystemLogError("textureUrl is null or empty!");
  _didLoadTexture = true;
  HideTextureLoading();
  // A load that ends after 0.05 s stops this timer before it fires; one that takes 0.4 s shows the
  // placeholder from 0.1 s until OnLoadFinished hides it.
  if (GetNode().IsActive())
    _placeholderTimer = Utils::SetTimer(this, PLACEHOLDER_DELAY, [this] { ShowTextureLoading(); });

  // The number is captured by value. If a load starts at 3 and a release raises _loadNumber to 4,
  // its late answer no longer matches and is dropped. The reference covers a component destroyed
  // in the meantime.
  const auto isCurrent = [self = Engine::Ref(this), number = _loadNumber] {
    return self && self->_loadNumber == number;
  };
  const auto onFinish = [this, isCurrent](bool success) {
    if (isCurrent()) OnLoadFinished(success);
  };
  _textureName = LibraryManager::Instance->AssignTextureToImage(_image, _textureUrl, onFinish, isCurrent);
  // No sprite yet means that the picture is still to come, so its download is moved ahead of those
  // asked for earlier.
  if (!_image->GetSprite()) RemoteTexturesManager::Instance->PutOnTopOfTheDownloadRequestsQueueIfInQueue(_textureName);
}

void LibraryTextureComponent::OnLoadFinished(bool success) {
  _placeholderTimer.Stop();
  if (!success) {
    return Utils::SystemLogError("LibraryTextureComponent AssignTextureToImage Error info: textureUrl[{}]",
                                 _textureUrl);
  }
  HideTextureLoading();
  FadeIn();
}

void LibraryTextureComponent::ReleaseTextureIfNeeded() {
  if (_didLoadTexture) ReleaseTexture();
}

void LibraryTextureComponent::ReleaseTexture() {
  _didLoadTexture = false;
  // Must change on a release even when a new load follows at once, or the old answer would be
  // taken for the new one.
  ++_loadNumber;
  _placeholderTimer.Stop();
  HideTextureLoading();
  if (IsSceneRunning() && !_textureName.empty()) {
    LibraryManager::Instance->RemoveTextureUsageForImage(_textureName, _image);
  }
  SetAlpha(0);
  _image->SetSprite(nullptr);
}

void LibraryTextureComponent::OnItemReady() {
  // Clip changes are ignored until _isItemReady is set, so an image that is already in sight has
  // to be found by its position here.
  if (_didSetTextureCalledOnce && IsInsideLoadingTextureArea()) LoadTextureIfNeeded();
  _isItemReady = true;
}

// One corner is enough: a picture scrolled halfway in, with two corners inside the area, counts as
// inside.
bool LibraryTextureComponent::IsInsideLoadingTextureArea() const {
  const Engine::Node& node = _image->GetNode();
  const Engine::Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  return std::ranges::any_of(corners, [&node](Engine::Vec2 corner) {
    return LibraryManager::Instance->IsPointInsideLoadingTextureAreaBounds(node.ToWorld(node.LocalRect().At(corner)));
  });
}

void LibraryTextureComponent::OnCullStateChanged(bool state) {
  if (!IsSceneRunning() || !_isItemReady) return;
  // True means clipped. Coming back into sight loads again if the texture was released, and
  // cancels a release that is still pending.
  if (state) return StartInvisibleCheck();
  LoadTextureIfNeeded();
  StopInvisibleCheck();
}

void LibraryTextureComponent::StartInvisibleCheck() {
  // A wait in progress is not restarted, so repeated reports of being clipped do not put the
  // release off.
  if (!_invisibleCheck.IsRunning()) _invisibleCheck = StartRoutine(InvisibleCheck());
}

Engine::Routine LibraryTextureComponent::InvisibleCheck() {
  co_await Engine::Seconds(INVISIBLE_CHECK_INTERVAL * INVISIBLE_CHECKS_BEFORE_RELEASE);
  ReleaseTexture();
}

void LibraryTextureComponent::ShowTextureLoading() {
  if (_textureLoading) _textureLoading->Show();
}

void LibraryTextureComponent::HideTextureLoading() {
  if (_textureLoading) _textureLoading->Hide();
}

void LibraryTextureComponent::FadeIn() {
  GetNode().SetActive(true);
  SetAlpha(0);
  Fade(0, 1, {});
}

// Starts from the present alpha, so a cover that has only reached 0.4 goes from 0.4 to 0 without a
// jump to full.
void LibraryTextureComponent::FadeOut(std::function<void()> onFinish) { Fade(GetAlpha(), 0, std::move(onFinish)); }

void LibraryTextureComponent::Fade(float from, float to, std::function<void()> onFinish) {
  // The tween is tied to the node, which is what lets Tween::Stop with the same node end it from
  // ReplaceTexture or from the page.
  Engine::Tween::ValueTo(&GetNode(), from, to, {this, &LibraryTextureComponent::OnFadeUpdate},
                         {.time = FADE_TIME, .ease = Engine::Ease::Linear, .onComplete = {this, std::move(onFinish)}});
}

void LibraryTextureComponent::ResetAppearanceIfNeeded() {
  GetNode().SetActive(true);
  SetAlpha(1);
}

// GetAlpha makes the same choice between group and image; the two must agree, or FadeOut would
// start from the wrong value.
void LibraryTextureComponent::SetAlpha(float alpha) {
  if (_canvasGroup) {
    _canvasGroup->alpha = alpha;
  } else {
    _image->SetAlpha(alpha);
  }
}

float LibraryTextureComponent::GetAlpha() const { return _canvasGroup ? _canvasGroup->alpha : _image->GetColor().a; }

}  // namespace OrvikCore::Library
