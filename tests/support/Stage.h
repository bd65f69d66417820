#pragma once

#include <memory>

#include "engine/scene/Template.h"
#include "tools/drive/Driver.h"

namespace Testing {

/// An empty world with the engine's components and the packaged resources. Settings live in memory.
/// A test registers what else it needs, with `Engine::Registry::Add<...>()` or its folder's function.
class Stage : public Drive::Driver {
 public:
  explicit Stage(int width = 800, int height = 600, std::function<void()> pollDevice = {});

  Engine::Runtime& GetRuntime() override { return *_runtime; }

  /// Makes a node from the JSON of a template.
  Engine::Node* Make(std::string_view json, Engine::Node* parent = nullptr);
  /// The same under an overlay canvas whose units are pixels, so that position (0, 0) is the screen's centre.
  Engine::Node* MakeOnCanvas(std::string_view json);
  /// The colour at a screen point of a fresh screenshot.
  Engine::Color ColorAt(Engine::Vec2 point);

 private:
  std::unique_ptr<Engine::Runtime> _runtime;
  Engine::Ref<Engine::Node> _canvas;
};

}  // namespace Testing
