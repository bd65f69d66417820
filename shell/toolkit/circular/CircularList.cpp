/*
 * Moves a row of boxes by one shared distance a frame and tells listeners when they come to rest.
 * Init measures the spacing, picks a movement controller for the control mode, links the boxes and
 * places them. Drags, wheel notches and calls feed the controller; OnUpdate asks it for a distance
 * and passes that to the boxes, which wrap by themselves. OnLateUpdate then stores how far the
 * nearest box is from the centre and whether an end is reached, and the controller reads both
 * through its queries.
 */
#include "shell/toolkit/circular/CircularList.h"

#include "engine/core/Time.h"
#include "shell/toolkit/circular/FreeMovementCtrl.h"
#include "shell/toolkit/circular/UnitMovementCtrl.h"

namespace {

// A stalled frame must not throw the list far.
constexpr float LONGEST_FRAME = 0.1f;
/// How far a linear list may go beyond an end, in units.
constexpr float OVERSHOOT = 0.3f;
// Rounding can leave a centred box a hair off zero, so a box this close still counts as centred.
constexpr float CENTRE_TOLERANCE = 0.0001f;

float FrameSeconds() { return std::min(Engine::Time::Delta(), LONGEST_FRAME); }

}  // namespace

void CircularList::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("listType", listType);
  fields("controlMode", controlMode);
  fields("alignMiddle", alignMiddle);
  fields("direction", direction);
  fields("listBoxes", listBoxes);
  fields("boxDensity", boxDensity);
  fields("boxPositionCurve", boxPositionCurve);
  fields("boxScaleCurve", boxScaleCurve);
  fields("boxMovementCurve", boxMovementCurve);
  fields("onBoxClick", _boundToBoxClick);
}

// The order matters: the controller's overshoot limit needs unitPos, and the boxes read the bounds
// and their own IDs while they are initialized. The owner must have filled listBoxes by then.
void CircularList::Init() {
  if (listBoxes.empty()) Engine::Log::Error("listBoxes.Length == 0");
  InitPositionVariables();
  InitInputFunctions();
  InitBoxNeighbours();
  // With five boxes the third starts in the centre, so two are hidden on one side by the time the
  // first or last content gets there.
  _maxNumOfDisabledBoxes = BoxCount() / 2;
  numOfUpperDisabledBoxes = numOfLowerDisabledBoxes = 0;
  _deltaDistanceToCenter = 0;
  for (const auto& box : listBoxes) box->Initialize(*this);
  _isInited = true;
  OnInitAction();
  OnInstanceInitAction();
}

void CircularList::InitPositionVariables() {
  _parentCanvas = Engine::Canvas::RootOf(GetNode());
  _canvasMaxPos = GetNode().Size()[MajorAxis()] / 2;
  // A rectangle 400 long with a density of 2 gives a spacing of 100. Five boxes then get bounds at
  // 300 and -300.
  unitPos = _canvasMaxPos / boxDensity;
  // The cycle holds exactly the boxes, and each bound lies half a unit beyond it.
  upperBoundPos = unitPos * static_cast<float>(BoxCount() + 1) / 2;
  lowerBoundPos = -upperBoundPos;
}

void CircularList::InitInputFunctions() {
  // The queries return the values stored by OnLateUpdate, not fresh measurements.
  const ListQueries queries{[this] { return _deltaDistanceToCenter; }, [this] { return _positionState; }};
  // Init may run again after a change of mode, so the handler of the earlier mode has to go.
  _inputPositionHandler = {};
  _scrollHandler = {};
  if (controlMode == ControlMode::Function || controlMode == ControlMode::MouseWheel) {
    _movementCtrl = std::make_unique<UnitMovementCtrl>(boxMovementCurve, unitPos * OVERSHOOT, queries);
    if (controlMode == ControlMode::MouseWheel) _scrollHandler = {this, &CircularList::HandleWheel};
  } else {
    _movementCtrl = std::make_unique<FreeMovementCtrl>(boxMovementCurve, alignMiddle, unitPos * OVERSHOOT, queries);
    _inputPositionHandler = {this, &CircularList::HandleDrag};
  }
}

void CircularList::InitBoxNeighbours() {
  const int count = BoxCount();
  for (int i = 0; i < count; ++i) {
    listBoxes[i]->listBoxID = i;
    // Adding count keeps the dividend from going negative at box 0, whose predecessor among five
    // is box 4.
    listBoxes[i]->lastListBox = listBoxes[(i + count - 1) % count];
    listBoxes[i]->nextListBox = listBoxes[(i + 1) % count];
  }
}

// Without deleteAll the boxes stay where they are. With it their nodes are destroyed, but
// listBoxes keeps its entries, so the owner has to refill it before the next Init.
void CircularList::ResetList(bool deleteAll) {
  _isInited = false;
  if (!deleteAll) return;
  for (const ListBox* box : listBoxes) {
    if (box) box->GetNode().Destroy();
  }
}

void CircularList::ReportBoxClick(int contentID) const {
  _boundToBoxClick.Call(contentID);
  onBoxClick(contentID);
}

void CircularList::OnBeginDrag(const Engine::PointerEvent& event) {
  _inputPositionHandler(event, Engine::TouchPhase::Began);
  IsDragging = true;
  OnBeginDragAction(event);
  OnInstanceBeginDragAction(event);
}

void CircularList::OnDrag(const Engine::PointerEvent& event) {
  _inputPositionHandler(event, Engine::TouchPhase::Moved);
}

void CircularList::OnEndDrag(const Engine::PointerEvent& event) {
  _inputPositionHandler(event, Engine::TouchPhase::Ended);
  IsDragging = false;
}

void CircularList::OnWheel(Engine::Vec2 notches) { _scrollHandler(notches); }

void CircularList::HandleDrag(const Engine::PointerEvent& event, Engine::TouchPhase phase) {
  if (phase == Engine::TouchPhase::Moved) {
    // The canvas scale turns the pointer's delta into the list's units: a delta of 30 at a scale
    // of 1.5 moves the list by 20.
    _deltaInputPos = event.delta[MajorAxis()] / (_parentCanvas ? _parentCanvas->ScaleFactor() : 1);
    _movementCtrl->SetMovement(_deltaInputPos, true);
  } else if (phase == Engine::TouchPhase::Ended) {
    // The last drag distance over one frame gives the release speed, so 20 units in 0.02 seconds
    // become 1000 a second. A frame time of zero makes the quotient infinite or NaN, and the speed
    // is then taken as 0.
    const float speed = _deltaInputPos / FrameSeconds();
    _movementCtrl->SetMovement(std::isfinite(speed) ? speed : 0, false);
  }
}

void CircularList::HandleWheel(Engine::Vec2 notches) {
  // A positive notch moves a vertical list up but a horizontal one towards negative x.
  if (notches.y != 0) MoveOneUnitUp((notches.y > 0) == (direction == Direction::Vertical) ? 1 : -1);
}

void CircularList::SetUnitMove(int unit) {
  // Before the first Init there is no controller, and the request is dropped.
  if (!_movementCtrl) return;
  IsMoving = true;
  _movementCtrl->SetMovement(static_cast<float>(unit) * unitPos, false);
}

void CircularList::MoveToListBoxIndex(int listBoxIndex) {
  const int count = BoxCount();
  if (listBoxIndex < 0 || listBoxIndex >= count) {
    Engine::Log::Error("listBoxIndex out of range! listBoxIndex[{}]", listBoxIndex);
    return;
  }
  // Moving up brings higher indices to the centre. With five boxes, box 1 centred and box 4
  // wanted, up is 3 and down is 2, so the list goes down. A tie goes down too.
  const int up = (listBoxIndex - IndexOf(GetCenteredBox()) + count) % count;
  const int down = (count - up) % count;
  up < down ? MoveOneUnitUp(up) : MoveOneUnitDown(down);
}

int CircularList::IndexOf(const ListBox* box) const {
  const auto found = std::ranges::find(listBoxes, box, &Engine::Ref<ListBox>::Get);
  return found == listBoxes.end() ? -1 : static_cast<int>(found - listBoxes.begin());
}

ListBox* CircularList::NearestBox(bool onlyShown) const {
  ListBox* nearest = nullptr;
  for (ListBox* box : listBoxes) {
    if (!box || (onlyShown && !box->GetNode().IsActiveSelf())) continue;
    // The centre is at 0, and on a tie the earlier box wins.
    if (!nearest || std::abs(box->MajorPosition()) < std::abs(nearest->MajorPosition())) nearest = box;
  }
  return nearest;
}

int CircularList::GetCenteredContentID() const {
  const ListBox* box = GetCenteredBox();
  return box ? box->GetContentID() : -1;
}

void CircularList::OnUpdate() {
  if (!_isInited) return;
  if (!_movementCtrl->IsMovementEnded()) {
    _isStopped = false;
    const float distance = _movementCtrl->GetDistance(FrameSeconds());
    // The aligning distance is infinite while no box is shown, and such a value must not reach the
    // positions.
    if (!std::isfinite(distance)) return;
    for (const auto& box : listBoxes) box->UpdatePosition(distance);
  } else if (!std::exchange(_isStopped, true)) {
    // The exchange lets this branch run once for each rest. The flag starts out false, so an idle
    // list also reports a stop after its first Init.
    IsMoving = false;
    OnStopAction(GetCenteredBox());
    OnInstanceStopAction(GetCenteredBox());
  }
}

void CircularList::OnLateUpdate() {
  if (!_isInited) return;
  const ListBox* nearest = NearestBox(true);
  // Negated, since a box at 30 has to move by -30 to reach the centre.
  _deltaDistanceToCenter = nearest ? -nearest->MajorPosition() : std::numeric_limits<float>::infinity();
  if (listType == ListType::Linear) _positionState = FindPositionState();
}

CircularList::PositionState CircularList::FindPositionState() const {
  // A finger that rests at an end must not be let past it, so the state counts at rest too while one is down.
  if (_isStopped && !IsDragging) return PositionState::Middle;
  // With five boxes, two units down hide contents 4 and 3 past the upper end and centre content 0.
  // The list also counts as at the top when pulled lower, but no longer once content 0 rises above
  // the centre.
  if (numOfUpperDisabledBoxes >= _maxNumOfDisabledBoxes && _deltaDistanceToCenter > -CENTRE_TOLERANCE) {
    return PositionState::Top;
  }
  if (numOfLowerDisabledBoxes >= _maxNumOfDisabledBoxes && _deltaDistanceToCenter < CENTRE_TOLERANCE) {
    return PositionState::Bottom;
  }
  return PositionState::Middle;
}
