#pragma once

#include "engine/render/Canvas.h"
#include "engine/ui/text/Text.h"
#include "library/creative/CreativeModel.h"
#include "library/creative/media/CreativeTextureComponent.h"

namespace OrvikCore::Creative {

/// What a widget and a pop-up have in common. It keeps its part of the screen invisible until every picture is there,
/// and destroys its node when one cannot be had: a creative is never shown with a hole.
class CreativeView final : public Engine::Component {
 public:
  /// Every picture is in.
  Engine::Event<> OnCreativeVisibleAction;

  const CreativeModelPtr& MyModel() const { return _model; }
  void SetModel(CreativeModelPtr model) { _model = std::move(model); }

  void RequestTexture(CreativeTextureComponent* creativeTexture, const std::string& url,
                      bool shouldSetNativeSizeOnSuccess = true);
  /// An empty key hides the element.
  static void SetText(Engine::Text& element, const std::string& textKey, const std::string& textFallback);

  /// A widget also waits for the pictures of the pop-up that it would open.
  bool IsLoadingInProgress() const;
  void ShowLoadingCircleIfNeeded();
  /// Counts a limited offer down. Call it once the model knows this view.
  void ShowOfferTimerIfNeeded() const;

  /// What a tap does: a widget opens the creative's pop-up if it has one, and anything else runs its action.
  void ExecuteCTA(Engine::Callback<> onSuccess);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnTextureAnswer(CreativeTextureComponent* creativeTexture, bool isSuccess, bool shouldSetNativeSize);
  void BecomeVisibleIfComplete();
  Engine::Routine TurnLoadingCircle();

  Engine::Ref<Engine::CanvasGroup> _canvsGroup;
  Engine::Ref<Engine::Node> _loadingCircle;
  /// Switched off, with a `CreativeTimerComponent` under it.
  Engine::Ref<Engine::Node> _offerTag;
  CreativeModelPtr _model;
  int _textureRequestsInProgress = 0;
  Engine::RoutineHandle _pendingCheck;
};

}  // namespace OrvikCore::Creative
