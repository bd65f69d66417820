/*
 * Loads a remote picture into an image and fades it in, with a delayed placeholder. LoadTexture
 * starts the placeholder timer and asks RemoteTexturesManager for the texture; once its name is
 * known, FileManager loads the file, the sprite is set and the name is held. The outcome then
 * comes back through OnLoadFinished. The steps are asynchronous, so the callbacks check that their
 * objects still exist.
 */
#include "framework/media/TextureComponent.h"

#include "engine/animation/Tween.h"
#include "framework/files/FileManager.h"
#include "framework/textures/RemoteTexturesManager.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Sprites.h"
#include "framework/utils/Timers.h"

namespace OrvikCore::MediaGeneric {
namespace {

/// A picture that comes sooner than this is not worth a flash of the placeholder.
constexpr float PLACEHOLDER_DELAY = 0.1f;
constexpr float FADE_TIME = 0.3f;

}  // namespace

void TextureComponent::LoadTexture(const std::string& textureUrl) {
  if (textureUrl.empty()) return Utils::SystemLogError("textureUrl is null or empty!");

  // Clears a placeholder left by an earlier load, so that the delay counts anew for this one.
  HideTextureLoading();
  Engine::RoutineHandle timer;
  // The timer is set before the request, because the finish callback carries a copy of its handle
  // to stop it.
  if (GetNode().IsActive()) timer = Utils::SetTimer(this, PLACEHOLDER_DELAY, [this] { ShowTextureLoading(); });

  const std::string textureName =
      AssignTextureToImage(_image, textureUrl, [self = Engine::Ref(this), timer, textureUrl](bool success) {
        timer.Stop();
        if (self) self->OnLoadFinished(textureUrl, success);
      });
  // The picture is wanted on screen now, so its download, if still queued, overtakes the others.
  RemoteTexturesManager::Instance->PutOnTopOfTheDownloadRequestsQueueIfInQueue(textureName);
}

std::string TextureComponent::AssignTextureToImage(Engine::Image* image, const std::string& url,
                                                   std::function<void(bool)> onFinish) {
  const auto assign = [self = Engine::Ref(this), target = Engine::Ref(image),
                       onFinish](const std::string& textureName) {
    if (!self || !target) return onFinish(false);
    FileManager::Instance->TryLoadSharedTextureAsync(textureName, [=](Engine::TexturePtr texture) {
      // Checked a second time, since the component or the image may have been destroyed while the
      // file was loading.
      if (!self || !target || !texture) return onFinish(false);
      target->SetSprite(Utils::CreateSprite(std::move(texture)));
      // The image already has its new sprite here, so the old name is released when it is no
      // longer shown.
      self->HoldTexture(textureName);
      onFinish(true);
    });
  };
  return RemoteTexturesManager::Instance->RequestTexture(url, assign, [onFinish] {
    Utils::SystemLogError("Failed to get texture!");
    onFinish(false);
  });
}

void TextureComponent::FadeIn() {
  GetNode().SetActive(true);
  Fade(0, 1, {});
}

// Starts from the current alpha, so a picture at 0.5 goes from 0.5 to 0 without a jump.
void TextureComponent::FadeOut(std::function<void()> onFinish) { Fade(GetAlpha(), 0, std::move(onFinish)); }

void TextureComponent::ShowTextureLoading() {
  if (_textureLoading) _textureLoading->Show();
}

void TextureComponent::HideTextureLoading() {
  if (_textureLoading) _textureLoading->Hide();
}

void TextureComponent::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("image", _image);
  fields("textureLoading", _textureLoading);
}

void TextureComponent::OnLoadFinished(const std::string& textureUrl, bool success) {
  if (!success) {
    return Utils::SystemLogError("TextureComponent AssignTextureToImage Error info: textureUrl[{}]", textureUrl);
  }
  HideTextureLoading();
  FadeIn();
}

void TextureComponent::Fade(float from, float to, std::function<void()> onFinish) {
  Engine::Tween::ValueTo(&GetNode(), from, to, {this, &TextureComponent::OnFadeUpdate},
                         {.time = FADE_TIME, .ease = Engine::Ease::Linear, .onComplete = {this, std::move(onFinish)}});
}

// Events come in pairs: each held name is released once, either here when another replaces it or
// through the empty name on destruction.
void TextureComponent::HoldTexture(const std::string& textureName) {
  if (!_textureName.empty()) OnTextureReleased(_textureName);
  _textureName = textureName;
  if (!_textureName.empty()) OnTextureHeld(_textureName);
}

}  // namespace OrvikCore::MediaGeneric
