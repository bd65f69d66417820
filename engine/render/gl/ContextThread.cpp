#include "engine/render/gl/ContextThread.h"

#include <SDL.h>

#include <deque>
#include <future>
#include <thread>

#include "engine/core/Memory.h"
#include "engine/render/gl/Shader.h"

namespace Engine::Gl {
namespace {

ContextThread* living = nullptr;

/// The variants that the first picture draws with, as nearly every scene does; the others are compiled at their first
/// drawing. The first compilation also starts the driver's compiler, which takes longer than any single variant.
constexpr unsigned COMMON_SHADERS[] = {Shader::TEXTURED, Shader::TEXTURED | Shader::TINTED};

/// About what the first drawing takes at once: targets of the screen's size, the driver's compiled shaders, and the
/// first scene's pages.
constexpr size_t FIRST_DRAWINGS_BYTES = 40 << 20;

struct Made {
  SDL_Window* window;
  SDL_GLContext context;
};

}  // namespace

struct ContextThread::State {
  std::thread thread;
  std::promise<Made> handOver;
  std::future<Made> made = handOver.get_future();
  bool isTaken = false;

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<ErrandPtr> errands;
  bool isStopping = false, hasFailed = false;

  void Run(const std::function<SDL_Window*()>& open) {
    try {
      SDL_Window* window = open();
      const Made main{window, SDL_GL_GetCurrentContext()};
      for (unsigned features : COMMON_SHADERS) Shader::Use(features);
      glFinish();
      // Either way the first context is no longer current here, and the main thread may take it.
      if (!MakeSecondContext()) Fail();
      handOver.set_value(main);
    } catch (...) {
      Fail();
      handOver.set_exception(std::current_exception());
    }
    if (hasFailed) return;
    for (std::unique_lock lock(mutex);;) {
      wake.wait(lock, [this] { return isStopping || !errands.empty(); });
      if (isStopping) return;
      const ErrandPtr errand = std::move(errands.front());
      errands.pop_front();
      lock.unlock();
      if (errand->Start()) errand->Run();
      lock.lock();
    }
  }

  /// Makes a context that shares the current one's textures, and makes it current instead, or releases the first.
  static bool MakeSecondContext() {
    SDL_Window* first = SDL_GL_GetCurrentWindow();
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    // A window that is never shown, since a surface may be current on one thread only.
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    const bool isMade = window && SDL_GL_CreateContext(window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    if (isMade) return true;
    if (window) SDL_DestroyWindow(window);
    SDL_GL_MakeCurrent(first, nullptr);
    return false;
  }

  /// Whatever waits is left to its callers.
  void Fail() {
    const std::lock_guard lock(mutex);
    hasFailed = true;
    DropErrands();
  }

  void DropErrands() {
    for (const ErrandPtr& errand : std::exchange(errands, {})) errand->Finish();
  }
};

ContextThread::ContextThread(std::function<SDL_Window*()> open) : _state(std::make_shared<State>()) {
  if (living) throw std::logic_error("Only one thread may make the graphics context");
  living = this;
  Memory::KeepFreed();
  _state->thread = std::thread([state = _state.get(), open = std::move(open)] {
    state->Run(open);
    // What SDL keeps for each thread is freed by itself only for the threads that SDL started.
    SDL_TLSCleanup();
  });
}

ContextThread::~ContextThread() {
  {
    const std::lock_guard lock(_state->mutex);
    _state->isStopping = true;
    _state->DropErrands();
  }
  _state->wake.notify_one();
  _state->thread.join();
  living = nullptr;
}

SDL_Window* ContextThread::TakeWindow() {
  if (std::exchange(_state->isTaken, true)) return nullptr;
  // While the context is still being made, this thread has nothing else to do.
  Memory::TakeAhead(FIRST_DRAWINGS_BYTES,
                    [this] { return _state->made.wait_for(std::chrono::seconds(0)) != std::future_status::ready; });
  const Made made = _state->made.get();
  SDL_GL_MakeCurrent(made.window, made.context);
  return made.window;
}

ContextThread* ContextThread::Pending() { return living && !living->_state->isTaken ? living : nullptr; }

bool ContextThread::TakesErrands() {
  if (!living || !living->_state->isTaken) return false;
  const std::lock_guard lock(living->_state->mutex);
  return !living->_state->isStopping && !living->_state->hasFailed;
}

ContextThread::ErrandPtr ContextThread::RunAside(std::function<void()> work) {
  if (!living) return nullptr;
  State& state = *living->_state;
  auto errand = std::make_shared<Errand>(std::move(work));
  {
    const std::lock_guard lock(state.mutex);
    if (state.isStopping || state.hasFailed) return nullptr;
    state.errands.push_back(errand);
  }
  state.wake.notify_one();
  return errand;
}

bool ContextThread::Errand::Finish() {
  std::unique_lock lock(_mutex);
  if (_stage == Stage::WAITING) _stage = Stage::DROPPED;
  _change.wait(lock, [this] { return _stage == Stage::DONE || _stage == Stage::DROPPED; });
  return _stage == Stage::DONE;
}

bool ContextThread::Errand::Start() {
  const std::lock_guard lock(_mutex);
  if (_stage == Stage::DROPPED) return false;
  _stage = Stage::RUNNING;
  return true;
}

void ContextThread::Errand::Run() {
  try {
    _work();
  } catch (...) {
    // What the work made is then incomplete, and its caller sees that in what the work left.
  }
  glFinish();
  _work = {};
  {
    const std::lock_guard lock(_mutex);
    _stage = Stage::DONE;
  }
  _change.notify_all();
}

}  // namespace Engine::Gl
