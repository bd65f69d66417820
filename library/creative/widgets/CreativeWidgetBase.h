#pragma once

#include "library/creative/CreativeView.h"
#include "shell/buttons/ButtonBase.h"

namespace OrvikCore::Creative {

/// A creative's small picture button in a corner. Its node's size is the most that the picture may take.
class CreativeWidgetBase : public ButtonBase {
 public:
  /// Destroys the widget when the creative cannot be shown.
  void Init(const CreativeModelPtr& model);
  void SetArea(CreativeWidgetArea::Type type, int order) const;
  void OnClick() override;

  void Describe(Engine::Fields& fields) override;

 protected:
  /// Fills the widget. False when it cannot be shown.
  virtual bool OnInit(CreativeModel& model) = 0;
  /// After a tap that led somewhere: the widget goes.
  virtual void OnCTAExecuted();

  Engine::Ref<CreativeView> _creativeView;
  Engine::Ref<CreativeTextureComponent> _frame;

 private:
  void OnDestroy() override;
  void OnBecomeVisible();
};

}  // namespace OrvikCore::Creative
