#include "tools/drive/Harness.h"

#include "app/Program.h"
#include "engine/render/gl/ContextThread.h"
#include "engine/render/gl/Gl.h"

namespace Drive {

// As the window does, the context is made while the game starts, and the first drawing takes it: here from the very
// start, since nothing that comes before needs it.
Harness::Harness(App::Options options)
    : _options(std::move(options)),
      _context(std::make_unique<Engine::Gl::ContextThread>(Engine::Gl::OpenOffscreen)),
      _program(std::make_unique<App::Program>(_options, [this](const std::string& link) { opened.push_back(link); })) {
  if (_program->HandOverToRunningCopy()) throw HandedOver();
  _program->Start(_options.width, _options.height);
}

Harness::~Harness() = default;

Engine::Runtime& Harness::GetRuntime() { return _program->GetRuntime(); }

}  // namespace Drive
