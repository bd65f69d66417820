/*
 * Connects the desktop to a running game: it opens the window and the sound, turns SDL events into
 * input and notices, and paces the frames. Run empties the event queue, measures the time since
 * the last round, and has the runtime run a frame, which calls back into Draw. While the window is
 * minimised the runtime idles instead. Positions pass through fractions of the window, then its
 * pixels, then the logical screen, whose shape may leave bars at the edges.
 */
#include "engine/runtime/Window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/assets/ImageCodec.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/net/Curl.h"
#include "engine/render/Display.h"
#include "engine/render/gl/ContextThread.h"
#include "engine/runtime/Sdl.h"
#include "engine/storage/Files.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr float MAX_LOGICAL_WIDTH = 2560;
/// The shapes that scenes are laid out and painted for. A window of any other shape gets bars.
constexpr float MIN_ASPECT = 4.f / 3, MAX_ASPECT = 2.3f;
// HandleFinger numbers touches from 1 up, so the mouse cannot clash with them.
constexpr int MOUSE_FINGER = 0;

const std::map<int, Key> EDITING_KEYS = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_TAB, Key::Tab},       {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
};

// Runs as the callback of the ContextThread that the constructor makes.
SDL_Window* Open(const std::string& title, int width, int height, bool isFullscreen) {
  // Otherwise SDL makes up mouse events for touches, and one touch would reach Input twice, as a
  // finger and as the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  Sdl::StartVideo();
  // With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
  if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw std::runtime_error("No display: neither X11 nor Wayland is available");
  }
  // If the desktop's size cannot be read, the size that was asked for stands.
  if (SDL_DisplayMode desktop; isFullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    width = desktop.w;
    height = desktop.h;
  }
  const uint32_t flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  return Sdl::OpenGlWindow(title.c_str(), width, height, flags);
}

}  // namespace

Window::Window(const std::string& title, int width, int height, bool isFullscreen)
    : _context(std::make_unique<Gl::ContextThread>([=] { return Open(title, width, height, isFullscreen); })) {
  // The sound device opens while the window does.
  AudioDevice::Open();
  // The destructor does not run when a constructor throws, so the sound device must be closed
  // here.
  try {
    _window = _context->TakeWindow();
  } catch (...) {
    AudioDevice::Close();
    throw;
  }
  // Applies to the current context, so it has to wait until TakeWindow has returned. It asks for
  // swaps in step with the display.
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
  AudioDevice::Close();
  // The window is hidden and not destroyed, since it and its context last until the program ends.
  SDL_HideWindow(_window);
}

Vec2 Window::PixelSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(_window, &width, &height);
  // At least 1 by 1, because the callers divide by these sizes.
  return {std::max(width, 1), std::max(height, 1)};
}

// Cuts the longer side until the shape fits the limits, then scales down to the greatest width. A
// 1000 by 1000 window gives 1000 by 750; one of 3840 by 2160 fits as it is and shrinks to 2560 by
// 1440. The added half rounds to the nearest whole number.
glm::ivec2 Window::LogicalSize() const {
  const Vec2 window = PixelSize();
  const Vec2 size{std::min(window.x, window.y * MAX_ASPECT), std::min(window.y, window.x / MIN_ASPECT)};
  return size * std::min(1.f, MAX_LOGICAL_WIDTH / size.x) + 0.5f;
}

// The smaller ratio lets the whole screen fit, and the rest is split into two equal bars. A 1000
// by 750 screen in a 1000 by 1000 window covers y from 125 to 875.
Rect Window::ShownArea() const {
  const Vec2 ratio = PixelSize() / Screen::Size(), size = Screen::Size() * std::min(ratio.x, ratio.y);
  return {(PixelSize() - size) / 2.f, (PixelSize() + size) / 2.f};
}

Vec2 Window::ToScreen(Vec2 fraction) const {
  const Rect area = ShownArea();
  // The fraction counts down from the top and the screen counts up from the bottom, hence 1 - y.
  // With a 1000 by 750 screen in a 1000 by 1000 window, a y of 0.25 gives 750 - 125 = 625.
  const Vec2 point = (Vec2(fraction.x, 1 - fraction.y) * PixelSize() - area.min) / area.Size() * Screen::Size();
  // A mouse can leave the window while it drags, as no finger can, and would put a tool down out of reach.
  return {std::clamp(point.x, 0.f, Screen::Size().x), std::clamp(point.y, 0.f, Screen::Size().y)};
}

// Mouse positions come in window units, which on a high-density display are not pixels. Dividing
// by the window's own size gives a fraction that holds for both; the half aims at the middle of
// the unit.
Vec2 Window::MouseToScreen(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(_window, &width, &height);
  return ToScreen((Vec2(x, y) + 0.5f) / Vec2(std::max(width, 1), std::max(height, 1)));
}

void Window::SetIcon(const std::string& file) {
  auto icon = DecodeImage(Files::Read(file).value_or(""));
  if (!icon) return;
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, icon->width, icon->height, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
  if (!surface) return;
  for (int row = 0; row < icon->height; ++row) {
    // The decoded rows run from the bottom up and the surface's from the top down: at a height of
    // 32, row 0 takes image row 31. The surface may pad its rows, so its pitch sets the step.
    std::copy_n(&icon->rgba[size_t{4} * icon->width * (icon->height - 1 - row)], 4 * icon->width,
                static_cast<uint8_t*>(surface->pixels) + row * surface->pitch);
  }
  SDL_SetWindowIcon(_window, surface.get());
}

void Window::Raise() {
  SDL_RestoreWindow(_window);
  SDL_RaiseWindow(_window);
}

void Window::Run(Runtime& runtime) {
  auto previous = Clock::now(), due = previous;
  while (!Application::IsQuitRequested) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, runtime);
    const auto now = Clock::now();
    const double seconds = Duration(now - std::exchange(previous, now)).count();
    if (_isMinimised) {
      // The game stands still, as on a phone; only its clocks and its mail go on.
      runtime.Idle(seconds);
      // With no event to fill, SDL leaves the one that woke it in the queue for the next round's
      // poll. The timeout keeps requests and clocks going about ten times a second.
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    runtime.RunFrame(seconds, [this] { Draw(); });
    FollowWishes();
    // Runs once, after the first frame has been drawn, so it cannot hold up the first picture.
    if (std::exchange(_isFirstFrame, false)) Curl::OpenAhead();

    // Where the display paces the frames this sleep is nothing; elsewhere it keeps the loop from spinning.
    const Duration frame(1. / std::max(Application::TargetFrameRate, 1));
    // Deadlines follow each other at a fixed distance: at 50 frames a second, a frame begun at 0
    // ms and done at 8 ms sleeps until 20 ms. After a long frame the deadline moves up to `now`,
    // so lost time is not made up by a burst of frames.
    due = std::max(due + std::chrono::duration_cast<Clock::duration>(frame), now);
    std::this_thread::sleep_until(due);
  }
}

void Window::Draw() {
  Display::DrawToWindow(PixelSize(), ShownArea());
  SDL_GL_SwapWindow(_window);
}

void Window::FollowWishes() {
  if (Input::WantsText != (SDL_IsTextInputActive() == SDL_TRUE))
    Input::WantsText ? SDL_StartTextInput() : SDL_StopTextInput();
  // The two flags mean opposite things, so being equal is what calls for a change.
  if (Application::KeepsScreenAwake == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
    Application::KeepsScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
}

void Window::Handle(const SDL_Event& event, Runtime& runtime) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::Quit();  // SIGINT and SIGTERM arrive as this too.
    // The context thread's hidden window is one more, whose events are not the game's, and with which SDL no longer
    // sees the last window close.
    case SDL_WINDOWEVENT:
      if (event.window.windowID != SDL_GetWindowID(_window)) return;
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) return Application::Quit();
      return HandleWindowEvent(event.window.event, runtime);
    case SDL_APP_LOWMEMORY: return Application::OnLowMemory();
    case SDL_TEXTINPUT: return Input::SendText(event.text.text);
    case SDL_KEYDOWN: return HandleKey(event.key.keysym.sym, event.key.keysym.mod & KMOD_CTRL, event.key.repeat);
    case SDL_FINGERDOWN:
      return HandleFinger(event.tfinger.fingerId, TouchPhase::Began, {event.tfinger.x, event.tfinger.y});
    case SDL_FINGERMOTION:
      return HandleFinger(event.tfinger.fingerId, TouchPhase::Moved, {event.tfinger.x, event.tfinger.y});
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger.fingerId, TouchPhase::Ended, {event.tfinger.x, event.tfinger.y});
    case SDL_MOUSEMOTION:
      // Sent with no button held as well, so Input gets moves of this finger without a Began
      // before them.
      return Input::SendTouch(MOUSE_FINGER, TouchPhase::Moved, MouseToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return Input::SendWheel(MouseToScreen(event.wheel.mouseX, event.wheel.mouseY),
                              {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::SendTouch(MOUSE_FINGER, event.type == SDL_MOUSEBUTTONUP ? TouchPhase::Ended : TouchPhase::Began,
                              MouseToScreen(event.button.x, event.button.y));
  }
}

void Window::HandleWindowEvent(int kind, Runtime& runtime) {
  if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_FOCUS_LOST) {
    runtime.SetFocus(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
  } else if (kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_RESTORED ||
             kind == SDL_WINDOWEVENT_MAXIMIZED) {
    // Restored and maximised both mean that the window shows again. Maximising a window that was
    // already showing reaches SetPaused too, which ignores a value that has not changed.
    _isMinimised = kind == SDL_WINDOWEVENT_MINIMIZED;
    AudioDevice::SetSuspended(_isMinimised);
    runtime.SetPaused(_isMinimised);
  }
}

void Window::HandleKey(int key, bool hasControl, bool isRepeat) {
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
    // Holding the key down goes back once; pasting and the editing keys below do repeat.
    if (!isRepeat) Input::SendBack();
  } else if (key == SDLK_v && hasControl) {
    // The text belongs to the caller and must be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
    if (pasted) Input::SendText(pasted.get());
  } else if (const auto editing = EDITING_KEYS.find(key); editing != EDITING_KEYS.end()) {
    Input::SendKey(editing->second);
  }
}

void Window::HandleFinger(int64_t id, TouchPhase phase, Vec2 fraction) {
  if (phase == TouchPhase::Began) {
    // Takes the lowest free number: with 1 and 2 down, lifting 1 gives 1 to the next finger, while
    // 2 keeps its number.
    int number = MOUSE_FINGER + 1;
    while (std::ranges::any_of(_fingers, [number](const auto& finger) { return finger.second == number; })) ++number;
    _fingers.try_emplace(id, number);
  }
  const auto finger = _fingers.find(id);
  // A move or an end without a known beginning is dropped.
  if (finger == _fingers.end()) return;
  Input::SendTouch(finger->second, phase, ToScreen(fraction));
  // Erased after the touch is sent, which still needs the number; from here on another finger can
  // have it.
  if (phase == TouchPhase::Ended) _fingers.erase(finger);
}

}  // namespace Engine
