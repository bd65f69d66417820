#pragma once

#include <utility>

namespace Engine {

/// Runs a function when the scope is left, also when that is because its routine was stopped.
template <class Function>
class [[nodiscard]] ScopeGuard final {
 public:
  explicit ScopeGuard(Function onExit) : _onExit(std::move(onExit)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() { _onExit(); }

 private:
  Function _onExit;
};

}  // namespace Engine
