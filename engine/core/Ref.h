#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace Engine {

/// What a `Ref` can point at: nodes, components, and anything else that derives from this.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

 private:
  friend class RefBase;

  struct Lifeline {
    int holders = 1;
    bool isAlive = true;
  };

  Lifeline* _lifeline = new Lifeline;  // Shared with the handles; the last holder frees it.
};

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* target) : RefBase(target ? target->_lifeline : nullptr) {}
  RefBase(const RefBase& other) : RefBase(other._lifeline) {}
  RefBase(RefBase&& other) noexcept : _lifeline(std::exchange(other._lifeline, nullptr)) {}
  RefBase& operator=(RefBase other) noexcept {
    std::swap(_lifeline, other._lifeline);
    return *this;
  }
  ~RefBase();

  bool IsAlive() const { return _lifeline && _lifeline->isAlive; }

 protected:
  [[noreturn]] static void ThrowGone();

 private:
  explicit RefBase(Object::Lifeline* lifeline) : _lifeline(lifeline) {
    if (_lifeline) ++_lifeline->holders;
  }

  Object::Lifeline* _lifeline = nullptr;
};

/// A weak handle that reads as none once its target is gone. Functions pass plain pointers; whatever is kept is a Ref.
/// Going through an empty one throws, which ends the current step with a log line instead of a crash.
template <class T>
class Ref : RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(target), _target(target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return IsAlive() ? _target : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!IsAlive()) ThrowGone();
    return _target;
  }

 private:
  T* _target = nullptr;
};

}  // namespace Engine
