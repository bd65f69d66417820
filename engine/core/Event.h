#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Engine {

/// A function that is called only while its owner lives: `{this, [this] { ... }}` or `{this, &Whisk::Destroy}`.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(const Object* owner, std::function<void(Args...)> function)
      : _owner(owner), _function(std::move(function)) {}
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(Owner* owner, Method method)
      : Callback(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

  /// For a function that touches nothing that can go away.
  static Callback Unowned(std::function<void(Args...)> function) {
    static const Object FOREVER;
    return {&FOREVER, std::move(function)};
  }

  const Object* Owner() const { return _owner; }
  explicit operator bool() const { return _function && _owner; }
  void operator()(Args... args) const {
    if (*this) _function(std::forward<Args>(args)...);
  }

 private:
  Ref<const Object> _owner;
  std::function<void(Args...)> _function;
};

/// Calls its listeners in subscription order, over a copy of the list. A subscription ends with its owner.
template <class... Args>
class Event {
 public:
  using Listener = Callback<Args...>;

  /// `Subscribe(this, &Class::Method)` or `Subscribe(this, [this](...) { ... })`.
  template <class Owner, class Function>
  void Subscribe(Owner* owner, Function function) {
    Subscribe(Listener(owner, std::move(function)));
  }
  void Subscribe(Listener listener) {
    std::erase_if(_listeners, [](const auto& old) { return !*old; });
    _listeners.push_back(std::make_shared<Listener>(std::move(listener)));
  }
  /// Ends all of an owner's subscriptions early.
  void Unsubscribe(const Object* owner) {
    std::erase_if(_listeners, [owner](const auto& listener) { return listener->Owner() == owner; });
  }
  void Clear() { _listeners.clear(); }

  bool HasListeners() const {
    for (const auto& listener : _listeners) {
      if (*listener) return true;
    }
    return false;
  }

  void operator()(Args... args) const {
    for (const auto listeners = _listeners; const auto& listener : listeners)
      Log::Guarded([&] { (*listener)(args...); });
  }

 private:
  std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace Engine
