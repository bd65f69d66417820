#pragma once

#include "game/select/SelectCharacterButton.h"
#include "game/select/SelectDeliveryBoy.h"

/// The surprise card. Its delivery boy opens his box as soon as it comes to the centre.
class SelectRandomButton final : public SelectCharacterButton {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnEndAnimation(Engine::Vec2 position);

  Engine::Ref<SelectDeliveryBoy> _deliveryBoy;
};
