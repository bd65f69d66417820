#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/Template.h"

class ItemUser;

/// A dish in the toppings list. It has its touches from the list's `ContentTouchManager`.
class ThumbnailItem final : public Engine::Component {
 public:
  /// The chef index of a thumbnail that belongs to the chosen chef.
  static constexpr int CHOSEN_CHEF = -10;

  void Instantiate(int itemNumber, Engine::TemplatePtr itemUserPrefab, Engine::AtlasPtr atlas, int itemsAmount,
                   int chefIndex);

  int ItemNumber() const { return _itemNumber; }
  /// How many pictures its topping has.
  int ItemsAmount() const { return _itemsAmount; }
  /// The theme that it comes from, when the random chef mixes several.
  int ChefIndex() const { return _chefIndex; }

  void OnBeginDrag();
  void OnDrag();
  void OnEndDrag();
  void OnPointerUp();
  void Appear();

  void Describe(Engine::Fields& fields) override;

  Engine::Ref<Engine::Image> image;

 private:
  /// How long a thumbnail of the random chef is a riddle.
  static constexpr float QUESTION_TIME = 2.5f;

  /// The one topping that is being dragged.
  static Engine::Ref<ItemUser> itemUser;

  static bool HasLiveItemUser();

  void OnFirstFrame() override;
  void OnDestroy() override;
  void HideBehindQuestionMark();

  Engine::Ref<Engine::Image> QuestionMark;
  Engine::Ref<Engine::Graphic> _nonDrawingGraphic;
  std::string clickSoundName, appearSoundName;
  /// Otherwise it stays empty until a topping of another thumbnail is placed.
  bool needToAppearAfterRelease = true;

  Engine::TemplatePtr ItemUserPrefab;
  Engine::AtlasPtr _atlas;
  int _itemNumber = 0;
  int _itemsAmount = 1;
  int _chefIndex = CHOSEN_CHEF;
  Engine::Ref<Engine::Animator> _animator;
  /// Where dragged toppings are made, over everything else.
  Engine::Ref<Engine::Node> gameScreen;
  bool isDragged = false;
};
