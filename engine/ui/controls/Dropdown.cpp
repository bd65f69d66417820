/*
 * Shows the chosen option in a caption and builds its list afresh each time it opens. Open clones
 * the item template once per option and puts a blocker behind the clones; Close destroys them all.
 * The vector of made nodes doubles as the open state, so it must be filled and emptied together
 * with the list's visibility.
 */
#include "engine/ui/controls/Dropdown.h"

#include <glm/common.hpp>

#include "engine/core/Application.h"
#include "engine/render/Canvas.h"
#include "engine/ui/controls/TouchArea.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {
namespace {

constexpr int LIST_SORTING_ORDER = 30000;
constexpr float BLOCKER_SIZE = 100000;

}  // namespace

void Dropdown::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("caption", _caption);
  fields("list", _list);
  fields("item", _item);
  fields("options", _options);
  fields("value", _value);
  fields("onValueChanged", _boundToValueChanged);
}

void Dropdown::OnCreate() {
  _list->SetActive(false);
  _item->SetActive(false);
  ShowCaption();
}

void Dropdown::OnDisable() {
  Close();
  Selectable::OnDisable();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  Close();
  _options = std::move(options);
  // The index is kept if it still fits, even when it now means another text. With a value of 2, a
  // list of two options resets it to NO_OPTION. No change is raised either way.
  if (!HasOption(_value)) _value = NO_OPTION;
  ShowCaption();
}

void Dropdown::SetValue(int index) {
  if (!HasOption(index)) index = NO_OPTION;
  // Choosing the current value again ends here, without a notification.
  if (std::exchange(_value, index) == index) return;
  ShowCaption();
  _boundToValueChanged.Call(index);
  onValueChanged(index);
}

void Dropdown::ShowCaption() {
  if (HasOption(_value)) _caption->SetText(_options[_value]);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Open();
}

void Dropdown::Open() {
  if (IsOpen()) return;
  // KeepListOnScreen may move the list, so Close needs this to put it back.
  _closedListPosition = _list->AnchoredPosition();
  auto* canvas = _list->GetOrAdd<Canvas>();
  canvas->SetOverrideSorting(true);
  if (const auto* around = GetNode().GetInParents<Canvas>()) canvas->SetSortingLayer(around->SortingLayer());
  canvas->SetSortingOrder(LIST_SORTING_ORDER);
  // The blocker also makes IsOpen() true when there are no options, so that an empty list can be
  // closed.
  AddBlocker();
  for (int index = 0; HasOption(index); ++index) AddItem(index);
  _list->SetActive(true);
  KeepListOnScreen();
}

void Dropdown::Close() {
  if (!IsOpen()) return;
  // The vector is emptied before the nodes are touched, so a nested Close() finds the list closed
  // and returns.
  for (Node* node : std::exchange(_madeNodes, {})) {
    if (!node) continue;
    node->SetActive(false);
    node->Destroy();
  }
  if (!_list) return;
  _list->SetActive(false);
  _list->SetAnchoredPosition(_closedListPosition);
}

void Dropdown::AddBlocker() {
  Node* blocker = _madeNodes.emplace_back(Node::Create("Blocker", _list));
  // As the first sibling it lies behind the items, so they get their taps and the blocker gets
  // those beside them.
  blocker->SetAsFirstSibling();
  blocker->SetSizeDelta(Vec2(BLOCKER_SIZE));
  blocker->Add<LayoutElement>()->SetIgnoresLayout(true);
  blocker->Add<TouchArea>();
  blocker->Add<Button>()->onClick.Subscribe(this, &Dropdown::Close);
}

void Dropdown::AddItem(int index) {
  Node* item = _madeNodes.emplace_back(_item->Clone(_item->Parent()));
  item->SetName(_options[index]);
  if (auto* label = item->GetInChildren<Text>()) label->SetText(_options[index]);
  if (Node* tick = item->Find("Tick")) tick->SetActive(index == _value);
  item->GetOrAdd<Button>()->onClick.Subscribe(this, [this, index] {
    // The list is closed first, so listeners to the new value already find it shut.
    Close();
    SetValue(index);
  });
  item->SetActive(true);
}

void Dropdown::KeepListOnScreen() {
  // The new items change the list's size, so the layout has to be settled before it is measured.
  Layout::Update();
  const Affine toScreen = Canvas::WorldToScreen(*_list);
  const Rect list = toScreen.Bounds(_list->WorldRect());
  // A list that starts at -30 is moved by 30; one that ends at 1040 on a screen of 1000 is moved
  // by -40. If it is too big for both edges, the maximum edge is the one kept on screen.
  const Vec2 shift = glm::min(glm::max(-list.min, 0.f), Screen::Size() - list.max);
  _list->SetPosition(_list->Position() + toScreen.Inverse().Vector(shift));
}

}  // namespace Engine
