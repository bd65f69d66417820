/*
 * Draws the sorting order button as two cards and an arrow that trade places when it is tapped.
 * One flag tells which card is in front: SetupChildren poses the parts for it at once, while a
 * click flips it and animates them. Both ways end by copying the poses to the faux parts. Init has
 * to come first, because it reads the paths along which the parts move and rest.
 */
#include "BackgroundMaker/selection/BackgroundMakerSortingOrderButton.h"

#include "BackgroundMaker/selection/BackgroundMakerItemsGUIManager.h"
#include "engine/animation/Tween.h"

namespace BackgroundMaker {

using namespace Engine;

namespace {

/// When the moving cards change their overlap.
constexpr float SWAP_DELAY = 1.f / 6;

int CardOrder(bool isFront) { return isFront ? 102 : 101; }
float CardScale(bool isFront) { return isFront ? 0.8f : 0.6f; }
float ArrowAngle(bool isFront) { return isFront ? 0 : 180; }

// The order of the children is the order of the path. Positions are read once, so moving a point
// later has no effect.
std::vector<Vec2> PointsOf(const Node& parent) {
  std::vector<Vec2> points;
  for (const Node* child : parent.Children()) points.push_back(child->LocalPosition());
  return points;
}

/// Moves a node through at least two points in its parent's space.
void MoveAlong(Node& node, const std::vector<Vec2>& path, float time) {
  // The path is captured by value because the tween outlives this call. With three points the way
  // runs from 0 to 2: 1.5 is halfway along the second leg, and at 2 the cap keeps leg 1 with a
  // fraction of 1, so the last point is reached without reading past the end.
  const auto place = [&node, path](float way) {
    const size_t leg = std::min(static_cast<size_t>(way), path.size() - 2);
    node.SetLocalPosition(Lerp(path[leg], path[leg + 1], way - static_cast<float>(leg)));
  };
  Tween::ValueTo(&node, 0, static_cast<float>(path.size() - 1), {&node, place}, {.time = time});
}

void CopyPose(const SpriteRenderer& from, SpriteRenderer& to) {
  to.SetSortingOrder(from.SortingOrder());
  to.GetNode().SetLocalPosition(from.GetNode().LocalPosition());
  to.GetNode().SetLocalRotation(from.GetNode().LocalRotation());
  to.GetNode().SetLocalScale(from.GetNode().LocalScale());
}

}  // namespace

void BackgroundMakerSortingOrderButton::Describe(Fields& fields) {
  BackgroundMakerItemButton::Describe(fields);
  fields("layerOne", _layerOne);
  fields("layerTwo", _layerTwo);
  fields("arrow", _arrow);
  fields("pathForwardParent", _pathForwardParent);
  fields("pathBackwardParent", _pathBackwardParent);
  fields("arrowPathLeftParent", _arrowPathLeftParent);
  fields("arrowPathRightParent", _arrowPathRightParent);
  fields("fauxLayerOne", _fauxLayerOne);
  fields("fauxLayerTwo", _fauxLayerTwo);
  fields("fauxArrow", _fauxArrow);
}

void BackgroundMakerSortingOrderButton::Init() {
  _spriteRenderers = {_layerOne, _layerTwo, _arrow};
  _pathForward = PointsOf(*_pathForwardParent);
  _pathBackward = PointsOf(*_pathBackwardParent);
  _arrowPathLeft = PointsOf(*_arrowPathLeftParent);
  _arrowPathRight = PointsOf(*_arrowPathRightParent);
  // Needs the paths above, whose ends are the resting places.
  SetupChildren(true);
}

void BackgroundMakerSortingOrderButton::SetActive(bool value) {
  // Repeated from the base, whose early return would not keep the loop below from switching the
  // parts.
  if (_overrideSetActive) return;
  BackgroundMakerItemButton::SetActive(value);
  for (const Part& part : _spriteRenderers) part->SetEnabled(value);
}

void BackgroundMakerSortingOrderButton::SetSortingLayerName(const std::string& sortingLayerName) {
  BackgroundMakerItemButton::SetSortingLayerName(sortingLayerName);
  for (const Part& part : _spriteRenderers) part->SetSortingLayer(sortingLayerName);
}

void BackgroundMakerSortingOrderButton::SetupChildren(bool value) {
  // Running tweens would otherwise overwrite the poses set below.
  StopAnimation();
  _isFront = value;
  const auto placeCard = [this](Node& card, bool isFront) {
    // The forward path leads from the back place to the front one, so its two ends serve as both
    // resting places.
    card.SetLocalPosition(isFront ? _pathForward.back() : _pathForward.front());
    card.SetLocalScale(CardScale(isFront));
  };
  placeCard(_layerOne->GetNode(), _isFront);
  placeCard(_layerTwo->GetNode(), !_isFront);
  _arrow->GetNode().SetLocalPosition(_isFront ? _arrowPathLeft.back() : _arrowPathLeft.front());
  _arrow->GetNode().SetLocalRotation(ArrowAngle(_isFront));
  ApplySortingOrders();
  CopyToFauxParts();
}

void BackgroundMakerSortingOrderButton::OnPointerClick(const PointerEvent& event) {
  BackgroundMakerItemButton::OnPointerClick(event);
  BackgroundMakerItemsGUIManager::Instance->OnSortingOrderButtonClick();
  StopAnimation();
  _isFront = !_isFront;
  AnimateCard(_layerOne->GetNode(), _isFront);
  AnimateCard(_layerTwo->GetNode(), !_isFront);
  MoveAlong(_arrow->GetNode(), _isFront ? _arrowPathLeft : _arrowPathRight, ANIMATION_TIME);
  // Turns the arrow while MoveAlong moves it; both tweens run on the same node, so neither may
  // stop the other. The faux parts are copied at its end, when the poses are final.
  Tween::RotateTo(&_arrow->GetNode(), ArrowAngle(_isFront),
                  {.time = ANIMATION_TIME,
                   .isLocal = true,
                   .onComplete = {this, &BackgroundMakerSortingOrderButton::CopyToFauxParts}});
  StartRoutine(SetLayersSortingOrders());
}

void BackgroundMakerSortingOrderButton::StopAnimation() {
  for (const Part& part : _spriteRenderers) Tween::Stop(&part->GetNode());
  // Drops a pending swap of the overlap as well, which after a quick second click would come too
  // early for the new animation.
  StopAllRoutines();
}

void BackgroundMakerSortingOrderButton::AnimateCard(Node& card, bool toFront) {
  // The backward path has to end where the forward one begins, or the card would jump at the next
  // SetupChildren.
  MoveAlong(card, toFront ? _pathForward : _pathBackward, ANIMATION_TIME);
  Tween::ScaleTo(&card, Vec2(CardScale(toFront)), {.time = ANIMATION_TIME});
}

// The delay has to be shorter than the animation, or the faux parts would copy the old sorting
// orders.
Routine BackgroundMakerSortingOrderButton::SetLayersSortingOrders() {
  co_await Seconds(SWAP_DELAY);
  ApplySortingOrders();
}

void BackgroundMakerSortingOrderButton::ApplySortingOrders() {
  // The cards get opposite values, so one has order 102 and the other 101, and they do not tie.
  _layerOne->SetSortingOrder(CardOrder(_isFront));
  _layerTwo->SetSortingOrder(CardOrder(!_isFront));
}

void BackgroundMakerSortingOrderButton::CopyToFauxParts() {
  CopyPose(*_layerOne, *_fauxLayerOne);
  CopyPose(*_layerTwo, *_fauxLayerTwo);
  CopyPose(*_arrow, *_fauxArrow);
}

}  // namespace BackgroundMaker
