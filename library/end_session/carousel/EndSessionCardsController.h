#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/text/Text.h"
#include "library/end_session/CardsModel.h"
#include "library/end_session/carousel/EndSessionCardsDots.h"
#include "shell/toolkit/circular/CircularList.h"

namespace OrvikCore::EndSession {

/// The carousel of cards. It waits below the screen until it has some, slides in once, and turns by itself.
///
/// The list's boxes are the cards in reverse, since the list lays them out from right to left.
class EndSessionCardsController final : public Engine::Component {
 public:
  /// The slide-in waits while it is false.
  static inline bool AllowVisible = true;

  /// Replaces the cards. Models that give none give the default card.
  void Init(const std::vector<CardsModelPtr>& models);
  void InitDefault();

  void Describe(Engine::Fields& fields) override;

 private:
  static constexpr int NO_STOP = -1;

  void OnCreate() override;
  void OnFirstFrame() override { StartRoutine(SlideIn()); }
  Engine::Routine SlideIn();
  void StartTurningIfNeeded();
  Engine::Routine TurnByItself();
  bool IsCardHeld() const;
  void OnListStop(ListBox* box);

  void ClearCards();
  /// Gives the number of cards that are left out, since the list is full.
  int CreateCards(const CardsModelPtr& model) const;
  void StartList() const;

  Engine::Ref<CircularList> _circularList;
  Engine::Ref<EndSessionCardsDots> _dots;
  Engine::TemplatePtr _cardPrefab;
  Engine::Ref<Engine::Text> _headline;
  Engine::Vec2 _animateInOffset{0, -700};
  bool _isInited = false, _isInitedDefault = false, _didSlideIn = false;
  int _lastStopIndex = NO_STOP;
  Engine::RoutineHandle _turning;
};

}  // namespace OrvikCore::EndSession
