#pragma once

#include "engine/render/Image.h"
#include "framework/media/TextureLoading.h"

namespace OrvikCore::MediaGeneric {

/// Fades in a picture that `RemoteTexturesManager` has been asked to download, with a placeholder while it is late.
///
///     "TextureComponent": { "image": ".", "textureLoading": "TextureLoading" }
class TextureComponent : public Engine::Component {
 public:
  /// A component began or ceased to show the texture of that name. The library listens, so that it does not release a
  /// texture that is shown outside its scene.
  static inline Engine::Event<const std::string&> OnTextureHeld, OnTextureReleased;

  void LoadTexture(const std::string& textureUrl);

  /// Puts the picture into `image` when it arrives, and calls `onFinish` once. Gives the texture's name.
  std::string AssignTextureToImage(Engine::Image* image, const std::string& url, std::function<void(bool)> onFinish);

  void FadeIn();
  void FadeOut(std::function<void()> onFinish);
  void SetAlpha(float alpha) { _image->SetAlpha(alpha); }
  float GetAlpha() const { return _image->GetColor().a; }

  void ShowTextureLoading();
  void HideTextureLoading();

  void Describe(Engine::Fields& fields) override;

 protected:
  void OnCreate() override { SetAlpha(0); }
  void OnDisable() override { HideTextureLoading(); }
  void OnDestroy() override { HoldTexture(""); }

 private:
  void OnLoadFinished(const std::string& textureUrl, bool success);
  void Fade(float from, float to, std::function<void()> onFinish);
  void OnFadeUpdate(float value) { SetAlpha(value); }
  /// Lets go of the previous texture; the empty name holds none.
  void HoldTexture(const std::string& textureName);

  Engine::Ref<Engine::Image> _image;
  Engine::Ref<TextureLoading> _textureLoading;
  std::string _textureName;
};

}  // namespace OrvikCore::MediaGeneric
