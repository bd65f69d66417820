/*
 * Places one box along and across the list, wraps it at the ends and keeps its content ID in step.
 * Initialize copies the list's measures, so it has to run again when they change. From then on
 * each move wraps the position, places and scales the node, derives the content from a neighbour
 * if it wrapped, and notifies listeners last, so that they see the new content. In a linear list
 * the wrapping boxes also keep the list's two counts of hidden boxes.
 */
#include "shell/toolkit/circular/ListBox.h"

#include "engine/ui/controls/Button.h"
#include "shell/toolkit/circular/CircularList.h"

void ListBox::Initialize(CircularList& list) {
  _circularList = &list;
  _majorAxis = list.MajorAxis();
  _unitPos = list.unitPos;
  _lowerBoundPos = list.lowerBoundPos;
  _upperBoundPos = list.upperBoundPos;
  _changeSideLowerBoundPos = _lowerBoundPos + _unitPos / 2;
  _changeSideUpperBoundPos = _upperBoundPos - _unitPos / 2;
  _positionCurve = {list.boxPositionCurve, _changeSideLowerBoundPos, _changeSideUpperBoundPos};
  _scaleCurve = {list.boxScaleCurve, _changeSideLowerBoundPos, _changeSideUpperBoundPos};
  InitialPosition();
  InitialContent();
  AddClickEvent();
}

void ListBox::InitialPosition() {
  // Of five boxes, box 0 starts two units above the centre and box 4 two units below it.
  const int placesAboveCentre = _circularList->BoxCount() / 2 - listBoxID;
  const float major = _unitPos * static_cast<float>(placesAboveCentre);
  Place(major);
  OnUpdatePosition(major);
}

void ListBox::InitialContent() { _contentID = listBoxID; }

void ListBox::AddClickEvent() {
  auto* button = GetNode().Get<Engine::Button>();
  if (!button) return;
  // The list may be initialized more than once, and a tap must still be reported only once.
  button->onClick.Unsubscribe(this);
  button->onClick.Subscribe(this, [this] { _circularList->ReportBoxClick(_contentID); });
}

void ListBox::ShowBoxInfo() const { Engine::Log::Info("Box ID: {}, Content ID: {}", listBoxID, _contentID); }

void ListBox::UpdatePosition(float delta) { _majorAxis == 0 ? MoveHorizontally(delta) : MoveVertically(delta); }

ListBox::WrappedPosition ListBox::GetMajorPosition(float major) const {
  // Five boxes 100 apart make a cycle of 500, so 260 becomes -240. Only one cycle is taken off, so
  // a single move has to stay shorter than that.
  const float cycle = _upperBoundPos - _lowerBoundPos - _unitPos;
  if (major < _changeSideLowerBoundPos) return {.major = major + cycle, .takesLastContent = true};
  if (major > _changeSideUpperBoundPos) return {.major = major - cycle, .takesNextContent = true};
  return {.major = major};
}

void ListBox::Move(float major) {
  const WrappedPosition position = GetMajorPosition(major);
  Place(position.major);
  if (position.takesLastContent) UpdateToLastContent();
  if (position.takesNextContent) UpdateToNextContent();
  OnUpdatePosition(position.major);
}

void ListBox::Place(float major) {
  // Fills both axes with the offset across the list; the next line overwrites the major one.
  Engine::Vec2 position(GetPassivePosition(major));
  position[_majorAxis] = major;
  // A NaN or infinite value leaves the node at its last place and scale.
  if (!Engine::IsFinite(position)) return;
  GetNode().SetLocalPosition(position);
  UpdateScale(major);
}

void ListBox::UpdateToLastContent() {
  CircularList& list = *_circularList;
  // Adding the count first keeps the ID from going negative: before content 0 of five comes 4.
  _contentID = (nextListBox->_contentID + list.BoxCount() - 1) % list.BoxCount();
  UpdateVisibility(_contentID == list.BoxCount() - 1, *nextListBox, list.numOfUpperDisabledBoxes,
                   list.numOfLowerDisabledBoxes);
}

void ListBox::UpdateToNextContent() {
  CircularList& list = *_circularList;
  _contentID = (lastListBox->_contentID + 1) % list.BoxCount();
  UpdateVisibility(_contentID == 0, *lastListBox, list.numOfLowerDisabledBoxes, list.numOfUpperDisabledBoxes);
}

void ListBox::UpdateVisibility(bool isPastEnd, const ListBox& neighbour, int& hiddenAtThisEnd, int& hiddenAtOtherEnd) {
  if (_circularList->listType != CircularList::ListType::Linear) return;
  // Behind a hidden neighbour it is further still past the end.
  const bool hides = isPastEnd || !neighbour.GetNode().IsActiveSelf();
  // A hidden box was counted at the end it now leaves, so it comes off there. This reads the old
  // active state, so SetActive has to come last.
  if (!GetNode().IsActiveSelf()) --hiddenAtOtherEnd;
  if (hides) ++hiddenAtThisEnd;
  GetNode().SetActive(!hides);
}
