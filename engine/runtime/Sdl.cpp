/*
 * Starts SDL's video part and opens windows with a current OpenGL ES 3 context, turning SDL's
 * error returns into exceptions.
 */
#include "engine/runtime/Sdl.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace Engine::Sdl {

void StartVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("No display: ") + SDL_GetError());
}

SDL_Window* OpenGlWindow(const char* title, int width, int height, uint32_t flags) {
  // SDL reads these attributes when it makes the window and its context, so they must be set
  // beforehand.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  // A depth buffer spares drawing what opaque pictures hide, and drawing does without one where there is none.
  for (int depthBits : {24, 0}) {
    // The depth size belongs to the window's pixel format, so the second try needs a new window
    // and not just another context.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          flags | SDL_WINDOW_OPENGL);
    if (window && SDL_GL_CreateContext(window)) return window;
    if (window) SDL_DestroyWindow(window);
  }
  throw std::runtime_error(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
}

}  // namespace Engine::Sdl
