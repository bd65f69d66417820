#pragma once

#include <string>

#include "engine/core/Event.h"

namespace SimpleUI {

/// A value that tells its listeners of every write, also of one that changes nothing.
template <class T>
class BoundProperty final : public Engine::Event<T> {
 public:
  BoundProperty() = default;
  explicit BoundProperty(T value) : PropertyValue(std::move(value)) {}

  const T& Value() const { return PropertyValue; }
  operator T() const { return PropertyValue; }
  void SetValue(T value) {
    PropertyValue = std::move(value);
    (*this)(PropertyValue);
  }
  void SetValueWithoutCallbacks(T value) { PropertyValue = std::move(value); }

 private:
  T PropertyValue{};
};

using BoundInt = BoundProperty<int>;
using BoundFloat = BoundProperty<float>;
using BoundString = BoundProperty<std::string>;
using BoundBool = BoundProperty<bool>;

}  // namespace SimpleUI
