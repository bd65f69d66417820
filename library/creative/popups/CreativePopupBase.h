#pragma once

#include "library/creative/CreativeView.h"
#include "library/creative/ICreativePopup.h"
#include "library/creative/data/CreativeDataSimpleBase.h"
#include "shell/windows/Window.h"

namespace OrvikCore::Creative {

/// A creative's pop-up: a downloaded frame with a call-to-action button and a close button. It gives up when its
/// pictures take too long.
class CreativePopupBase : public Window, public ICreativePopup {
 public:
  /// Destroys the window when the creative cannot be shown.
  void Init(const CreativeModelPtr& model);
  CreativeModelPtr MyCreativeModel() const override { return _creativeView ? _creativeView->MyModel() : nullptr; }

  void OnCTAButtonClick();
  void OnCloseButtonClick();
  void CloseWindow() override;

  void Describe(Engine::Fields& fields) override;

 protected:
  /// Fills the pop-up. False when it cannot be shown.
  virtual bool OnInit(CreativeModel& model) = 0;
  /// What every kind shows and plays.
  void Fill(const Serializable::CreativeDataSimpleBase& data, const std::string& frameUrl);

  Engine::Ref<CreativeView> _creativeView;

 private:
  void OnFirstFrame() override { StartRoutine(GiveUpUnlessVisible()); }
  Engine::Routine GiveUpUnlessVisible();
  void OnBecomeVisible();
  void FitPopupFrameToSreen(Engine::Node& frame, Engine::Node& ctaButton, Engine::Node& closeButton) const;
  void OnCTAExecuted();

  /// The part that scales in and out.
  Engine::Ref<Engine::Node> _window;
  Engine::Ref<CreativeTextureComponent> _frame, _ctaButton, _closeButton;
  Engine::Ref<Engine::Text> _ctaText;
  bool _didBecomeVisible = false;
};

}  // namespace OrvikCore::Creative
