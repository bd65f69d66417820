#pragma once

#include <cstdint>

struct SDL_Window;

/// Both throw std::runtime_error with a line for the user.
namespace Engine::Sdl {

void StartVideo();
/// Makes a window with a current GLES 3 context. Both last until the program ends.
SDL_Window* OpenGlWindow(const char* title, int width, int height, uint32_t flags);

}  // namespace Engine::Sdl
