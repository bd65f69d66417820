/*
 * Starts a runtime with a fixed seed, builds nodes in it from JSON, and reads colours from
 * screenshots.
 */
#include "tests/support/Stage.h"

#include "engine/Components.h"
#include "engine/render/Texture.h"

namespace Testing {

Stage::Stage(int width, int height, std::function<void()> pollDevice)
    : _runtime(std::make_unique<Engine::Runtime>(
          Engine::Runtime::Options{.width = width, .height = height, .seed = 1, .pollDevice = std::move(pollDevice)})) {
  Engine::RegisterComponents();
}

Engine::Node* Stage::Make(std::string_view json, Engine::Node* parent) {
  const auto made = Engine::Template::Parse(json, "Test");
  // The latest log line serves as the reason.
  if (!made) throw std::invalid_argument(log.empty() ? "expected an object" : log.back().text);
  return made->Instantiate(parent);
}

Engine::Node* Stage::MakeOnCanvas(std::string_view json) {
  // Made on the first call, then shared by later ones.
  if (!_canvas) _canvas = Make(R"({"name": "Canvas", "components": {"Canvas": {}}})");
  return Make(json, _canvas);
}

Engine::Color Stage::ColorAt(Engine::Vec2 point) {
  // Fractions are dropped, so 10.9 reads pixel 10. Every call takes a new screenshot.
  return Engine::Texture::Create(Shot())->GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
}

}  // namespace Testing
