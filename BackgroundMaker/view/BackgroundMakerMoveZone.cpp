/*
 * Places a strip against the left or right edge of the camera's view.
 */
#include "BackgroundMaker/view/BackgroundMakerMoveZone.h"

#include "BackgroundMaker/BackgroundMakerManager.h"
#include "BackgroundMaker/GeneralUtils.h"

namespace BackgroundMaker {

using namespace Engine;

void BackgroundMakerMoveZone::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("moveZoneType", _moveZoneType);
  fields("collider", _collider);
}

void BackgroundMakerMoveZone::Init() {
  const Rect view = GeneralUtils::GetBounds(BackgroundMakerManager::Instance->GetCamera());
  const float halfWidth = _collider->Size().x / 2;
  // The centre stands half a width inside the edge: for a view from -8 to 8 and a strip 2 wide,
  // Right gives 7 and other types -7.
  GetNode().SetPosition({_moveZoneType == MoveZoneType::Right ? view.max.x - halfWidth : view.min.x + halfWidth, 0});
}

}  // namespace BackgroundMaker
