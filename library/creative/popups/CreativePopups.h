#pragma once

#include "library/creative/popups/CreativePopupBase.h"

namespace OrvikCore::Creative {

/// The chosen game's picture, with a badge if the creative has one.
class CreativePopupCrossPromotion final : public CreativePopupBase {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  bool OnInit(CreativeModel& model) override;

  Engine::Ref<CreativeTextureComponent> _badge;
};

/// The chosen bundle's picture.
class CreativePopupBundleCrossPromotion final : public CreativePopupBase {
  bool OnInit(CreativeModel& model) override;
};

/// Asks for a rating in a text over its frame.
class CreativePopupRateUs final : public CreativePopupBase {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  bool OnInit(CreativeModel& model) override;

  Engine::Ref<Engine::Text> _popupText;
};

/// For any creative whose frame says it all.
class CreativePopupGeneric final : public CreativePopupBase {
  bool OnInit(CreativeModel& model) override;
};

}  // namespace OrvikCore::Creative
