#pragma once

#include "library/creative/data/RotatingData.h"
#include "library/creative/widgets/CreativeWidgetBase.h"

namespace OrvikCore::Creative {

/// Shows the chosen game or bundle, and stays in its corner after a tap.
class RotatingWidget : public CreativeWidgetBase {
 public:
  void Describe(Engine::Fields& fields) override;

 protected:
  /// False without a record or a picture.
  bool Fill(Serializable::RotatingData* data);

 private:
  void OnCTAExecuted() override {}

  Engine::Ref<Engine::Node> _logo;
};

class CreativeWidgetCrossPromotion final : public RotatingWidget {
  bool OnInit(CreativeModel& model) override;
};

class CreativeWidgetBundleCrossPromotion final : public RotatingWidget {
  bool OnInit(CreativeModel& model) override;
};

/// A picture with a caption.
class CreativeWidgetRateUs final : public CreativeWidgetBase {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  bool OnInit(CreativeModel& model) override;

  Engine::Ref<Engine::Text> _text;
};

/// For any creative whose picture says it all.
class CreativeWidgetGeneric final : public CreativeWidgetBase {
  bool OnInit(CreativeModel& model) override;
};

}  // namespace OrvikCore::Creative
