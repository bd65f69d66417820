#pragma once

#include <functional>
#include <string>

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "framework/media/TextureLoading.h"

namespace OrvikCore::Library {

/// A picture of the library scene. In the lists it loads when it comes into sight and lets go of its texture when it
/// has been out of sight for a while; on a page it loads when it is told to.
///
///     "LibraryTextureComponent": { "image": ".", "textureLoading": "TextureLoading" }
class LibraryTextureComponent : public Engine::Component {
 public:
  /// The first address is only noted; a later one loads at once.
  void SetTexture(const std::string& textureUrl);
  /// For a page: drops the previous picture and loads this one, or with an empty address shows none.
  void ReplaceTexture(const std::string& textureUrl);
  void LoadTextureIfNeeded();
  void ReleaseTextureIfNeeded();
  void ReleaseTexture();

  /// The scene has been laid out, so that from now on it means something whether the image is in sight.
  void OnItemReady();

  void FadeOut(std::function<void()> onFinish);
  void ResetAppearanceIfNeeded();

  void Describe(Engine::Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  static constexpr float INVISIBLE_CHECK_INTERVAL = 1;

  void OnDisable() override { HideTextureLoading(); }
  void OnDestroy() override;
  void OnLoadFinished(bool success);
  bool IsInsideLoadingTextureArea() const;
  void OnCullStateChanged(bool state);
  void StartInvisibleCheck();
  void StopInvisibleCheck() const { _invisibleCheck.Stop(); }
  Engine::Routine InvisibleCheck();

  void ShowTextureLoading();
  void HideTextureLoading();
  void FadeIn();
  void Fade(float from, float to, std::function<void()> onFinish);
  void OnFadeUpdate(float value) { SetAlpha(value); }
  void SetAlpha(float alpha);
  float GetAlpha() const;

  Engine::Ref<Engine::Image> _image;
  Engine::Ref<TextureLoading> _textureLoading;
  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
  std::string _textureUrl, _textureName;
  bool _didSetTextureCalledOnce = false;
  bool _didLoadTexture = false;
  bool _isItemReady = false;
  /// Counts the releases, each of which makes the answer to a load in flight out of date.
  int _loadNumber = 0;
  Engine::RoutineHandle _placeholderTimer, _invisibleCheck;
};

}  // namespace OrvikCore::Library
