/*
 * Turns the node tree into a flat list of items from back to front. Visit walks the active nodes,
 * hands clip, mask, alpha and touch state down by value, and files each item in a tree of units.
 * Flatten then sorts the units at every level and appends their items. Masks are gathered during
 * the same walk, and items refer to them by index.
 */
#include "engine/render/DrawList.h"

#include <list>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

/// The running components of a node that bear on drawing.
struct Looks {
  explicit Looks(const Node& node) {
    for (const auto& owned : node.Components()) {
      Component* component = owned.get();
      // The canvas is taken before the running check, so that Visit can see a disabled one and
      // skip its subtree. Of several components of one kind, the first found is used.
      if (Take(component, canvas) || !component->IsRunning()) continue;
      Take(component, drawable) || Take(component, group) || Take(component, sortingGroup) ||
          Take(component, rectMask) || Take(component, shadow) || Take(component, mask);
    }
  }

  template <class T>
  static bool Take(Component* component, T*& slot) {
    return !slot && (slot = dynamic_cast<T*>(component));
  }

  Canvas* canvas = nullptr;  // Even when it is disabled.
  Drawable* drawable = nullptr;
  CanvasGroup* group = nullptr;
  SortingGroup* sortingGroup = nullptr;
  RectMask* rectMask = nullptr;
  Shadow* shadow = nullptr;
  Mask* mask = nullptr;
};

}  // namespace

/// What is sorted as one: a canvas with its graphics, a renderer, or a group of further units.
struct DrawList::Unit {
  // Compared from left to right: overlay, layer, order. So (false, 1, 0) lies behind (true, 0,
  // -5), whatever the layers say.
  std::tuple<bool, int, int> place;
  std::vector<Item> items;
  // A list keeps its elements in place, so the pointers in Inherited survive the opening of
  // further units.
  std::list<Unit> inner;

  Unit& Open(bool isOverlay, const Sorted* sorted) {
    return inner.emplace_back(
        Unit{{isOverlay, sorted ? sorted->SortingLayerIndex() : 0, sorted ? sorted->SortingOrder() : 0}});
  }
};

struct DrawList::Inherited {
  Item item;
  // New units open inside the group, while graphics gather in the canvas, which is null outside
  // one.
  Unit* group = nullptr;
  Unit* canvas = nullptr;
};

DrawList::DrawList() {
  if (const Camera* camera = Camera::Main()) _camera = camera->WorldToScreen();
  Unit all;
  for (Node* root : Scenes::AllRoots()) Visit(*root, {{.clip = {Vec2(0), Screen::Size()}, .takesTouches = true}, &all});
  Flatten(all);
}

void DrawList::Visit(Node& node, Inherited inherited) {
  if (!node.IsActive()) return;
  const Looks looks(node);
  Item& passed = inherited.item;

  if (looks.sortingGroup) inherited.group = &inherited.group->Open(passed.isOverlay, looks.sortingGroup);
  if (looks.canvas) {
    if (!looks.canvas->IsEnabled()) return;
    if (!inherited.canvas) passed.isOverlay = looks.canvas->GetRenderMode() == Canvas::RenderMode::Overlay;
    // A nested canvas that does not override adds to the outer canvas's unit. One that does gets a
    // unit beside it in the same group, and leaves the clip and mask from above behind.
    if (!inherited.canvas || looks.canvas->OverridesSorting()) {
      inherited.canvas = &inherited.group->Open(passed.isOverlay, looks.canvas);
      passed.clip = {Vec2(0), Screen::Size()};
      passed.mask = NO_MASK;
    }
  }
  if (looks.group) {
    // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
    passed.alpha *= Clamp01(looks.group->alpha);
    passed.takesTouches &= looks.group->blocksRaycasts;
  }

  // The copy takes what concerns this node alone, so its children do not inherit it.
  Item own = passed;
  own.node = &node;
  own.drawable = looks.drawable;
  own.shadow = looks.shadow;
  own.isHidden = looks.mask && !looks.mask->ShowsMaskGraphic();
  const auto* graphic = dynamic_cast<const Graphic*>(looks.drawable);
  own.takesTouches &= graphic && graphic->IsRaycastTarget();
  const auto* renderer = graphic ? nullptr : dynamic_cast<const Renderer*>(looks.drawable);
  // Under a canvas, even a node without a drawable takes its place in tree order. Outside one, a
  // graphic is left out, and any other node with components gets a unit, at layer 0 and order 0 if
  // it has no renderer.
  if (!renderer && inherited.canvas) {
    inherited.canvas->items.push_back(own);
  } else if (!graphic && (renderer || !node.Components().empty())) {
    inherited.group->Open(passed.isOverlay, renderer).items.push_back(own);
  }

  const bool masks = looks.mask && graphic;
  // Bounds gives an upright box, so a rotated node clips by the box round it and not by its exact
  // shape.
  if (looks.rectMask || masks) passed.clip = passed.clip.Intersection(WorldToScreen(passed).Bounds(node.WorldRect()));
  if (masks) {
    // The item keeps the outer mask, which makes that the parent of the new one; only the children
    // get the new index.
    own.clip = passed.clip;
    passed.mask = static_cast<int>(_masks.size());
    _masks.push_back({own, looks.mask->IsSoft()});
  }
  for (int i = 0; i < node.ChildCount(); ++i) Visit(*node.Child(i), inherited);
}

void DrawList::Flatten(Unit& unit) {
  _items.insert(_items.end(), unit.items.begin(), unit.items.end());
  // The sort is stable, so units of equal place stay in tree order.
  unit.inner.sort([](const Unit& a, const Unit& b) { return a.place < b.place; });
  for (Unit& inner : unit.inner) Flatten(inner);
}

}  // namespace Engine
