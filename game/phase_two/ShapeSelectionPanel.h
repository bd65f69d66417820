#pragma once

#include "engine/input/Pointer.h"
#include "game/state/ShapeType.h"
#include "shell/buttons/ButtonBase.h"

/// Asks which shape the pizza is to have, and hides itself once it is told.
class ShapeSelectionPanel final : public Engine::Component {
 public:
  void Show();
  void OnShapeChosen();
  bool DidChooseShape() const { return _didChooseShape; }

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Engine::Node> _panel;
  bool _didChooseShape = false;
};

/// One shape on that panel.
class ShapeSelectionPanelButton final : public OrvikCore::ButtonBase, public Engine::PressHandler {
 public:
  void OnClick() override;
  void Describe(Engine::Fields& fields) override;

 private:
  static constexpr float PRESSED_SCALE = 0.95f;
  static constexpr float PRESS_TIME = 0.1f;

  void OnCreate() override;
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;

  ShapeType _shapeType = ShapeType::Circle;
  Engine::Ref<ShapeSelectionPanel> _panel;
};
