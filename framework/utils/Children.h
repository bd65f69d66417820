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

}  // namespace OrvikCore::Utils
