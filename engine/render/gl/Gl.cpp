#include "engine/render/gl/Gl.h"

#include <SDL.h>

#include <vector>

#include "engine/core/Memory.h"
#include "engine/render/gl/ContextThread.h"
#include "engine/runtime/Sdl.h"

namespace Engine::Gl {
namespace {

std::vector<GLuint>& Trash() {
  static auto& trash = *new std::vector<GLuint>;  // Never freed: static textures may die after any other static.
  return trash;
}

/// The software driver zeroes the storage of a texture as it makes it, on one thread, and fresh memory costs many
/// times more to touch first than to zero. Below this, touching it on several threads first saves too little.
constexpr size_t LEAST_TAKEN_AHEAD_BYTES = size_t{8} << 20;

}  // namespace

void RequireContext() {
  if (ContextThread* pending = ContextThread::Pending()) pending->TakeWindow();
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext()) return;
  OpenOffscreen();
}

SDL_Window* OpenOffscreen() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  Sdl::StartVideo();
  return Sdl::OpenGlWindow("", 16, 16, SDL_WINDOW_HIDDEN);
}

void EmptyTrash() {
  glDeleteTextures(static_cast<GLsizei>(Trash().size()), Trash().data());
  Trash().clear();
}

TextureName::~TextureName() {
  if (_name) Trash().push_back(_name);
}

TextureName TextureName::Create(GLenum format, int width, int height) {
  const size_t bytes = size_t{format == GL_R8 ? 1u : 4u} * width * height;
  if (bytes >= LEAST_TAKEN_AHEAD_BYTES) Memory::TakeAheadOnThreads(bytes);
  TextureName texture;
  glGenTextures(1, &texture._name);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  return texture;
}

Target::Target(GLenum format, int width, int height, bool hasDepth)
    : _texture(TextureName::Create(format, width, height)) {
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
  if (!hasDepth) return;
  glGenRenderbuffers(1, &_depth);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
}

Target::~Target() {
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteRenderbuffers(1, &_depth);
}

}  // namespace Engine::Gl
