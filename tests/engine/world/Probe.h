#pragma once

#include <fmt/core.h>

#include <map>

#include "engine/input/Pointer.h"

namespace Testing {

/// Writes down its steps and touches as "node step", and runs whatever a test has hung on them.
class Probe final : public Engine::Component, public Engine::PressHandler, public Engine::ClickHandler {
 public:
  static inline std::vector<std::string> Journal;

  /// The entries since the last call, joined by ", ".
  static std::string Take() {
    std::string text;
    for (const std::string& entry : std::exchange(Journal, {})) text += (text.empty() ? "" : ", ") + entry;
    return text;
  }

  void Describe(Engine::Fields& fields) override {
    Component::Describe(fields);
    fields("notes", notes);
    fields("friend", friendNode);
    fields("others", others);
  }

  /// The steps to write down, like "create destroy".
  std::string notes;
  std::map<std::string, std::function<void()>> on;
  Engine::Ref<Engine::Node> friendNode;
  std::vector<Engine::Ref<Probe>> others;

  void Note(const std::string& step) {
    if (notes.find(step) != std::string::npos) Journal.push_back(fmt::format("{} {}", GetNode().Name(), step));
    if (on.contains(step)) on[step]();
  }

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnUpdate() override { Note("step"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationFocus(bool) override { Note("focus"); }
  void OnApplicationQuit() override { Note("quit"); }
  void OnPointerDown(const Engine::PointerEvent&) override { Note("down"); }
  void OnPointerUp(const Engine::PointerEvent&) override { Note("up"); }
  void OnPointerClick(const Engine::PointerEvent&) override { Note("click"); }
};

}  // namespace Testing
