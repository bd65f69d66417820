#pragma once

#include <GLES3/gl3.h>

#include <utility>

struct SDL_Window;

namespace Engine::Gl {

/// Makes sure that there is a GLES 3 context, with no display if no window has made one. It lasts until the program
/// ends. Throws std::runtime_error, with a line for the user, when the system has none to give.
/// The context of a `ContextThread` that is still on its way is waited for and taken.
void RequireContext();
/// Makes a window that shows nothing, with a current GLES 3 context. Throws as `RequireContext` does.
SDL_Window* OpenOffscreen();

/// Frees the textures that were let go of since the last call.
void EmptyTrash();

/// Owns a texture of the graphics driver. It may be destroyed at any time, also after the context.
class TextureName final {
 public:
  TextureName() = default;
  TextureName(TextureName&& other) noexcept : _name(std::exchange(other._name, 0)) {}
  TextureName& operator=(TextureName other) noexcept {
    std::swap(_name, other._name);
    return *this;
  }
  ~TextureName();

  /// Makes and binds a smoothly filtered texture.
  static TextureName Create(GLenum format, int width, int height);

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

/// A texture that can be drawn into, with a depth buffer if asked.
class Target final {
 public:
  Target(GLenum format, int width, int height, bool hasDepth = false);
  Target(const Target&) = delete;
  ~Target();

  GLuint Framebuffer() const { return _framebuffer; }
  GLuint Texture() const { return _texture; }

 private:
  TextureName _texture;
  GLuint _framebuffer = 0;
  GLuint _depth = 0;
};

}  // namespace Engine::Gl
