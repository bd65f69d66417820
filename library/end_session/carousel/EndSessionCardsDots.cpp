/*
 * Keeps one dot per card and marks the selected one.
 */
#include "library/end_session/carousel/EndSessionCardsDots.h"

#include "framework/utils/Children.h"

namespace OrvikCore::EndSession {

void EndSessionCardsDots::Init(int count) const {
  Engine::Node& dots = GetNode();
  // The first dot stays as the pattern: a count of 4 adds 3 copies to it.
  Utils::RemoveChildren(dots, 1);
  for (int i = 1; i < count; ++i) dots.Child(0)->Clone(&dots);
}

void EndSessionCardsDots::SetSelected(int index) const {
  for (int i = 0; i < GetNode().ChildCount(); ++i) GetNode().Child(i)->Child(0)->SetActive(i == index);
}

}  // namespace OrvikCore::EndSession
