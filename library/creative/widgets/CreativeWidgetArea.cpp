/*
 * Registers each slot under its corner and order in the shared Areas map and keeps track of the
 * widget in it. A widget gets in by CreateWidget, or by PopWidget on one area and
 * SetExistingWidget on another. When a widget is destroyed it reports to its area, which has
 * CreativeManager look at the arrangement again shortly after.
 */
#include "library/creative/widgets/CreativeWidgetArea.h"

#include "engine/scene/Template.h"
#include "framework/utils/Resources.h"
#include "framework/utils/Screen.h"
#include "framework/utils/Timers.h"
#include "library/creative/CreativeManager.h"
#include "library/creative/CreativeUtils.h"
#include "library/creative/widgets/CreativeWidgetBase.h"

namespace OrvikCore::Creative {
namespace {

constexpr float LANDSCAPE_TOP_MARGIN = 34;
constexpr float REPACK_DELAY = 0.1f;

// Zero counts as positive, so a coordinate of 0 does not wipe out the distance it is multiplied
// with.
float SignOf(float value) { return value < 0 ? -1 : 1; }

}  // namespace

void CreativeWidgetArea::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("type", _type);
  fields("order", _order);
}

CreativeWidgetArea* CreativeWidgetArea::Find(Key key) {
  const auto found = Areas.find(key);
  return found == Areas.end() ? nullptr : found->second.Get();
}

void CreativeWidgetArea::OnCreate() {
  _myKey = {_type, _order};
  Areas[_myKey] = this;

  // A top corner's second slot is authored under the first, and stands beside it in landscape.
  if (_order != 2 || (_type != Type::TopLeft && _type != Type::TopRight) || !Utils::IsLandscape()) return;
  const Engine::Vec2 at = GetNode().AnchoredPosition();
  // The distances swap axes and keep their signs, with the margin added to the height: (80, -240)
  // becomes (240, -114), and (-80, -240) becomes (-240, -114).
  GetNode().SetAnchoredPosition(
      {std::abs(at.y) * SignOf(at.x), (std::abs(at.x) + LANDSCAPE_TOP_MARGIN) * SignOf(at.y)});
}

void CreativeWidgetArea::OnDestroy() {
  // A later area with the same key may have taken the entry over, and its entry must stay.
  if (Find(_myKey) == this) Areas.erase(_myKey);
}

void CreativeWidgetArea::CreateWidget(const CreativeModelPtr& model) {
  if (HasWidget()) {
    return Utils::SystemLogError("There is already a widget in this area! key[({}, {})]", Engine::EnumName(_type),
                                 _order);
  }
  const std::string path = CreativeUtils::GetTemplatePath("Widget", model->creativeType);
  const auto widgetTemplate = Utils::LoadFromResources<Engine::Template>(path);
  if (!widgetTemplate) return;
  _widget = widgetTemplate->Instantiate<CreativeWidgetBase>(&GetNode());
  _widget->Init(model);
}

CreativeWidgetBase* CreativeWidgetArea::PopWidget() { return std::exchange(_widget, nullptr); }

void CreativeWidgetArea::SetExistingWidget(CreativeWidgetBase& widget) {
  _widget = &widget;
  // The widget takes on the new slot's place and scale; keeping its world transform would leave it
  // where it was.
  widget.GetNode().SetParent(&GetNode(), /*keepsWorldTransform=*/false);
  widget.GetNode().SetLocalPosition({0, 0});
  widget.GetNode().SetLocalScale(1);
  widget.SetArea(_type, _order);
}

void CreativeWidgetArea::OnWidgetDestroy(const CreativeWidgetBase& widget) {
  // The area may hold another widget by now, or none after PopWidget, so only a match clears it.
  if (_widget == &widget) _widget = nullptr;
  if (IsRunning()) Utils::SetTimer(this, REPACK_DELAY, [] { CreativeManager::Instance->FixWidgetsAreasIfNeeded(); });
}

}  // namespace OrvikCore::Creative
