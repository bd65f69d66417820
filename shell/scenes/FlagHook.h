#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace OrvikCore {

/// An event whose listeners answer with a flag, by which they take a step over. All are asked; the last answer counts.
class FlagHook final {
 public:
  /// `Subscribe(this, &Class::Method)` or `Subscribe(this, [this] { return true; })`. It ends with its owner.
  template <class Owner, class Function>
  void Subscribe(Owner* owner, Function function) {
    _event.Subscribe(owner, [=](bool& answer) {
      if constexpr (std::is_member_function_pointer_v<Function>) {
        answer = (owner->*function)();
      } else {
        answer = function();
      }
    });
  }
  void Unsubscribe(const Engine::Object* owner) { _event.Unsubscribe(owner); }

  /// False when nobody listens.
  bool operator()() const {
    bool answer = false;
    _event(answer);
    return answer;
  }

 private:
  Engine::Event<bool&> _event;
};

}  // namespace OrvikCore
