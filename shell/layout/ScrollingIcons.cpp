/*
 * Moves the content of a scroll view left frame by frame. Once the first child has left the
 * viewport, it becomes the last one, so a finite row of icons doesn't run out. `Scale` is used
 * twice: to enlarge the two icon elements on the first frame, and to divide the speed on each
 * update.
 */
#include "shell/layout/ScrollingIcons.h"

#include "engine/core/Time.h"
#include "engine/ui/layout/LayoutElement.h"

namespace OrvikCore {

void ElementIcons::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("UpIcon", UpIcon);
  fields("DownIcon", DownIcon);
}

void ScrollingIcons::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("scrollingIcons", _scrollingIcons);
  fields("elementIconsUp", _elementIconsUp);
  fields("elementIconsDown", _elementIconsDown);
  fields("Scale", Scale);
}

void ScrollingIcons::OnFirstFrame() {
  // Unrestricted, so that the scroll view doesn't pull the content back when `OnUpdate` moves it
  // past its bounds.
  _scrollingIcons->movementType = Engine::ScrollRect::MovementType::Unrestricted;
  if (Scale == 1) return;
  Enlarge(_elementIconsUp);
  Enlarge(_elementIconsDown);
}

void ScrollingIcons::Enlarge(const ElementIcons* element) const {
  if (!element) return;
  Engine::Node& node = element->GetNode();
  // The minimum width grows by the same factor as the node, so the room kept for the icon matches
  // its drawn size.
  if (auto* layout = node.Get<Engine::LayoutElement>()) layout->SetMinWidth(layout->MinWidth() * Scale);
  node.SetLocalScale(node.LocalScale() * Scale);
}

void ScrollingIcons::OnUpdate() {
  Engine::Node* content = _scrollingIcons->Content();
  // A `Scale` of 2 gives 50 units a second. A `Scale` of 0 gives no finite distance, and the next
  // line then skips the frame.
  const float distance = Engine::Time::Delta() * UNITS_PER_SECOND / Scale;
  if (!content || content->Size().x <= 0 || !std::isfinite(distance)) return;
  content->SetLocalPosition(content->LocalPosition() - Engine::Vec2(distance, 0));
  RecycleFirstElement();
}

void ScrollingIcons::RecycleFirstElement() const {
  Engine::Node* content = _scrollingIcons->Content();
  Engine::Node *first = content->Child(0), *second = content->Child(1);
  // Two children are needed, because the pitch is measured between them.
  if (!second || first->WorldRect().max.x >= _scrollingIcons->Viewport()->WorldRect().min.x) return;

  // The content's layout will close the gap, so the content moves back by as much.
  const float pitch = second->LocalPosition().x - first->LocalPosition().x;
  // The pitch has to be read before this, while `first` still lies in front of `second`.
  first->SetAsLastSibling();
  content->SetLocalPosition(content->LocalPosition() + Engine::Vec2(pitch, 0));
}

}  // namespace OrvikCore
