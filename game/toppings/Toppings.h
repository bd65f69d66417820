#pragma once

#include "game/toppings/ItemUser.h"

/// A topping on its way from the list. Released over the dough, it leaves a copy of itself there.
class Toppings final : public ItemUser {
 public:
  void OnBeginDrag() override;
  void OnPointerUp() override;

  void Describe(Engine::Fields& fields) override;

 private:
  /// It floats this far above the finger, so that the child can see it.
  static constexpr Engine::Vec2 LIFT{0, 100};

  static inline Engine::Ref<ThumbnailItem> lastUsedThumbnailItem;

  void OnFirstFrame() override;
  void OnTriggerStay(Engine::Collider2D& other) override;
  void OnTriggerEnd(Engine::Collider2D& other) override;
  void SetPosition() override;

  void ChoosePicture();
  void PlayUseSounds() const;
  void PlaceCopy() const;

  /// The names of its pictures: {0} is the item number and {1} the variant.
  std::string oneItemName, manyItemName;
  Engine::Ref<Engine::Node> dropArea;
};
