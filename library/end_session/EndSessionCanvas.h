#pragma once

#include "engine/scene/Template.h"
#include "shell/buttons/SceneButtonsCanvasBase.h"

namespace OrvikCore::EndSession {

class EndSessionCardsController;

/// The overlay of the session-end screen. With the setting `useNewEndSession` it holds a carousel of cards; without,
/// the creatives' widget areas and a more-games button.
class EndSessionCanvas final : public SceneButtonsCanvasBase {
 public:
  void CreateDefaultButtons() override;
  void ClearBottomLeft() { DestroyButtonIfExists(_moreGamesButton); }

  void Describe(Engine::Fields& fields) override;

  /// None in the form with buttons.
  Engine::Ref<EndSessionCardsController> MyCardsController;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  const Engine::Template& CardsTemplateForScreen() const;
  void CreateWidgetAreas() const;

  Engine::TemplatePtr _cardsTablet, _cardsTall, _cardsVeryTall;
  Engine::TemplatePtr _widgetAreas;
  Engine::Ref<Engine::Node> _moreGamesButton;
  bool _useNewEndSession = false;
};

}  // namespace OrvikCore::EndSession
