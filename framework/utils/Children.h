#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace OrvikCore::Utils {

/// The component of each direct child that has one, in child order.
template <class T>
std::vector<T*> GetComponentsInImmediateChildren(const Engine::Node* parent) {
  std::vector<T*> components;
  for (const Engine::Node* child : parent->Children()) {
    if (T* component = child->Get<T>()) components.push_back(component);
  }
  return components;
}

/// Destroys the children from `first` on. They leave the parent at once, so that it counts and lays out only the
/// others.
inline void RemoveChildren(const Engine::Node& parent, int first = 0) {
  while (Engine::Node* child = parent.Child(first)) {
    child->SetActive(false);
    child->SetParent(nullptr);
    child->Destroy();
  }
}

}  // namespace OrvikCore::Utils
