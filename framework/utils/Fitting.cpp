#include "framework/utils/Fitting.h"

#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/Text.h"
#include "framework/utils/Logging.h"

namespace OrvikCore::Utils {
namespace {

using Engine::Vec2;

Vec2 WorldSize(const Engine::Node& node) {
  const Engine::Affine& world = node.WorldTransform();
  return node.Size() * Vec2(Engine::Length(world.x), Engine::Length(world.y));
}

}  // namespace

float FitRectTransfromWidthToText(Engine::Node* rect, Engine::Text* text, float minDelta, float maxWidth,
                                  bool shrinkTextIfNeeded) {
  const Vec2 size = rect->SizeDelta();
  const float needed = text->PreferredWidth() + minDelta;
  if (needed < size.x) return 0;

  if (needed > maxWidth && shrinkTextIfNeeded) {
    text->SetFontSize(static_cast<int>(static_cast<float>(text->FontSize()) * maxWidth / needed));
  }
  const float width = std::max(0.f, std::min(needed, maxWidth));
  rect->SetSizeDelta({width, size.y});
  return width - size.x;
}

float FitUIContentToScreen(Engine::Node* content, const Engine::Node* screen, Engine::Rect rectToConsider,
                           bool considerWidth, bool considerHeight) {
  const Vec2 size = rectToConsider.Width() != 0 ? rectToConsider.Size() : content->Size();
  if ((considerWidth && size.x <= 0) || (considerHeight && size.y <= 0)) {
    SystemLogError("No rect info to use!");
    return content->LocalScale().x;
  }

  float scale = considerHeight ? screen->Size().y / size.y : 1;
  if (considerWidth) scale = std::max(scale, screen->Size().x / size.x);
  content->SetLocalScale(scale);
  return scale;
}

Vec2 GetScrollRectCenteredNormalizedPosition(const Engine::ScrollRect* scrollRect, const Engine::Node* centerOn) {
  const Engine::Node& viewport = *scrollRect->Viewport();
  const Vec2 offset = viewport.WorldRect().Center() - centerOn->Position();
  const Vec2 travel = WorldSize(*scrollRect->Content()) - WorldSize(viewport);

  Vec2 position = scrollRect->NormalizedPosition();
  for (int axis = 0; axis < Vec2::length(); ++axis) {
    position[axis] = travel[axis] > 0 ? position[axis] - offset[axis] / travel[axis] : 0;
    if (scrollRect->movementType != Engine::ScrollRect::MovementType::Unrestricted) {
      position[axis] = Engine::Clamp01(position[axis]);
    }
  }
  return position;
}

}  // namespace OrvikCore::Utils
