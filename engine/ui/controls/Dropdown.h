#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"

namespace Engine {

/// Shows one of several options in its caption, and on a tap a list to choose from, in front of everything else.
///
///     "Dropdown": { "caption": "Caption", "list": "List", "item": "List/Item", "options": ["Sound", "Account"],
///                   "value": -1, "onValueChanged": "OnTopicChanged" }
///
/// The list is an inactive node, usually with a `VerticalLayoutGroup` and a `ContentSizeFitter`. The item in it is a
/// `Button` with a `Text`, and is copied for each option; its child "Tick", if it has one, marks the chosen option.
class Dropdown final : public Selectable, public ClickHandler {
 public:
  static constexpr int NO_OPTION = -1;

  /// With the index; raised after the operations that the scene bound.
  Event<int> onValueChanged;

  const std::vector<std::string>& Options() const { return _options; }
  void SetOptions(std::vector<std::string> options);
  int Value() const { return _value; }
  /// An index that no option has chooses none, and leaves the caption as it is.
  void SetValue(int index);
  Text* Caption() const { return _caption; }

  bool IsOpen() const { return !_madeNodes.empty(); }
  void Open();
  void Close();

  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  Transition DefaultTransition() const override { return Transition::Tint; }

  bool HasOption(int index) const { return index >= 0 && index < static_cast<int>(_options.size()); }
  void ShowCaption();
  void AddItem(int index);
  void AddBlocker();
  void KeepListOnScreen();

  Ref<Text> _caption;
  Ref<Node> _list, _item;
  std::vector<std::string> _options;
  int _value = NO_OPTION;
  Bindings _boundToValueChanged;
  Vec2 _closedListPosition{0};
  /// The items and the blocker behind them, while the list is open.
  std::vector<Ref<Node>> _madeNodes;
};

}  // namespace Engine
