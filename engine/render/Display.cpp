/*
 * Draws the world with OpenGL into the window or into an offscreen picture. Each drawing is one
 * Pass, which lists and batches the world when it is constructed and issues the draw calls in Run.
 * Solid batches go first and leave depths, then the blended ones follow in order, with mask
 * textures filled just before a batch needs them. Surfaces keeps the buffers, picture, masks and
 * prefix cache from one pass to the next, as long as the screen size stays the same.
 */
#include "engine/render/Display.h"

#include <deque>

#include "engine/core/Application.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/PrefixCache.h"
#include "engine/render/gl/Shader.h"

namespace Engine {
namespace {

using Gl::Shader;

int drawCalls = 0;
bool keepsStillParts = true;

/// The buffers and textures that drawing needs, each made when it is first wanted.
class Surfaces final {
 public:
  static Surfaces& Get() {
    Gl::RequireContext();
    static auto& current = *new std::optional<Surfaces>;  // Never freed: by then the context may be gone.
    // Picture, masks and cache all have the screen's size, so a change of size replaces them
    // together.
    if (!current || current->_size != Screen::Size()) current.emplace();
    return *current;
  }

  Surfaces() {
    glGenBuffers(2, _buffers);
    // Both buffers stay bound from here on. The attribute pointers below refer to the first, and
    // every later upload relies on these bindings.
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    const auto attribute = [](GLuint index, GLint count, GLenum type, size_t offset) {
      glEnableVertexAttribArray(index);
      // Whatever is not a float is normalized, so a color byte of 255 reaches the shader as 1.
      glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(ScreenVertex),
                            reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, offsetof(ScreenVertex, position));
    attribute(1, 3, GL_FLOAT, offsetof(ScreenVertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, color));
    // Colors are expected with their alpha already multiplied in, since the source is added
    // unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
  }
  ~Surfaces() { glDeleteBuffers(2, _buffers); }

  const Gl::Target& Picture() {
    if (!_picture) _picture.emplace(GL_RGBA8, Screen::Width(), Screen::Height(), true);
    return *_picture;
  }

  PrefixCache& Cache() { return _cache; }

  /// The texture of the masks that are nested this deep.
  const Gl::Target& MaskAt(size_t depth) {
    while (_masks.size() <= depth) _masks.emplace_back(GL_R8, Screen::Width(), Screen::Height());
    return _masks[depth];
  }

 private:
  Vec2 _size = Screen::Size();
  GLuint _buffers[2] = {};
  std::optional<Gl::Target> _picture;
  // A deque does not move its elements when it grows at the back, so references to shallower masks
  // stay valid.
  std::deque<Gl::Target> _masks;
  PrefixCache _cache;
};

/// One drawing of the world into a framebuffer of the screen's size.
class Pass final {
 public:
  /// The window's framebuffer has depths if the system gave it some; a picture's always has.
  Pass(GLuint framebuffer, bool hasDepth) : _framebuffer(framebuffer), _hasDepth(hasDepth) {}

  void Run() {
    Gl::EmptyTrash();
    drawCalls = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    const Color background = Camera::Main() ? Camera::Main()->Background() : Color::BLACK;
    PrefixCache& cache = _surfaces.Cache();
    // The plan splits the frame at a piece index. With 5 pieces to remake, pieces 0 to 4 are drawn
    // and kept, and the rest is drawn over them. While the kept picture holds, it is shown instead
    // and drawing starts at piece 5.
    const PrefixCache::Plan plan = keepsStillParts ? cache.Prepare(_batcher, background) : PrefixCache::Plan{};
    if (plan.pieces > 0 && !plan.remakes) {
      cache.Show(_framebuffer);
      ++drawCalls;
    } else {
      Clear(std::nullopt, background.WithAlpha(1));
      if (plan.remakes) {
        Draw(_batcher.Arrange(0, plan.pieces));
        cache.Keep(_framebuffer);
      }
    }
    Draw(_batcher.Arrange(plan.pieces));
    // A scissor left on would also cut the clear and the blit in DrawToWindow.
    glDisable(GL_SCISSOR_TEST);
  }

 private:
  static void Scissor(const std::optional<Rect>& rect) {
    if (!rect) return glDisable(GL_SCISSOR_TEST);
    const auto round = [](float value) { return static_cast<GLint>(std::lround(value)); };
    glEnable(GL_SCISSOR_TEST);
    // The edges are rounded, not the size, so that rectangles sharing an edge neither overlap nor
    // leave a gap. From 0.4 to 10.6 the width is 11 - 0 = 11, where rounding 10.2 would give 10.
    glScissor(round(rect->min.x), round(rect->min.y), round(rect->max.x) - round(rect->min.x),
              round(rect->max.y) - round(rect->min.y));
  }

  static void Clear(const std::optional<Rect>& rect, Color color) {
    Scissor(rect);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  size_t DepthOf(int mask) const {
    const int parent = _batcher.Masks()[mask].parent;
    // A mask without a parent has depth 0, one nested directly in it depth 1.
    return parent == DrawList::NO_MASK ? 0 : DepthOf(parent) + 1;
  }

  /// Puts a mask into the texture of its depth. False when it was there, and the framebuffer is unchanged.
  bool PrepareMask(int index) {
    const size_t depth = DepthOf(index);
    if (depth < _prepared.size() && _prepared[depth] == index) return false;
    const MaskBatches& mask = _batcher.Masks()[index];
    // The parent's texture must be ready first, because this mask's shape is cut by it. That also
    // guarantees an entry for each shallower depth before the resize below.
    if (mask.parent != DrawList::NO_MASK) PrepareMask(mask.parent);
    // Entries from this depth down are forgotten, so a mask nested in the replaced one is drawn
    // again when it is next wanted.
    _prepared.resize(depth);
    _prepared.push_back(index);

    glBindFramebuffer(GL_FRAMEBUFFER, _surfaces.MaskAt(depth).Framebuffer());
    // Mask shapes are drawn without a depth test. The former setting is restored so that the
    // remaining batches are still hidden behind the solid parts.
    const GLboolean isTesting = glIsEnabled(GL_DEPTH_TEST);
    glDisable(GL_DEPTH_TEST);
    // Only the mask's bounds and a margin of 2 pixels are cleared; elsewhere the texture keeps
    // older contents.
    Clear(Rect{mask.bounds.min - 2.f, mask.bounds.max + 2.f}, Color::CLEAR);
    for (const Batch& batch : mask.batches) Draw(batch, mask.isSoft ? Shader::INTO_SOFT_MASK : Shader::INTO_HARD_MASK);
    if (isTesting) glEnable(GL_DEPTH_TEST);
    return true;
  }

  /// Over what is drawn already.
  void Draw(const Batched& batched) {
    // The solid parts leave their depths, and what lies behind them is then passed over.
    if (!batched.solids.empty()) {
      // Clearing obeys the depth mask and the scissor, so writing must be on and the scissor off
      // before glClear.
      glDepthMask(GL_TRUE);
      glClearDepthf(1);
      glDisable(GL_SCISSOR_TEST);
      glClear(GL_DEPTH_BUFFER_BIT);
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LESS);
      for (const Batch& solid : batched.solids) Draw(solid, 0, true);
      // Blended batches are tested against the solid depths but write none, so they never hide one
      // another.
      glDepthMask(GL_FALSE);
    }
    for (const Batch& batch : batched.batches) {
      if (batch.state.mask != DrawList::NO_MASK && PrepareMask(batch.state.mask)) {
        // Preparing a mask leaves its own texture bound as the target.
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
      }
      Draw(batch, 0);
    }
    glDisable(GL_DEPTH_TEST);
  }

  /// A solid batch is drawn unblended, and leaves its depths.
  void Draw(const Batch& batch, unsigned features, bool isSolid = false) {
    const BatchState& state = batch.state;
    if (state.mask != DrawList::NO_MASK) {
      features |= Shader::MASKED;
      glActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D, _surfaces.MaskAt(DepthOf(state.mask)).Texture());
      // Unit 0 must be active again, or the batch's own texture would replace the mask on unit 1.
      glActiveTexture(GL_TEXTURE0);
    }
    if (state.texture) state.texture->Bind();
    // Blending can be skipped only where each pixel fully replaces what is there. This has to be
    // decided before TEXTURED and the later flags are added, since features being 0 here means
    // that no mask is read or written.
    const bool covers = isSolid || (features == 0 && batch.hasOpaqueColors && state.hslaAdjust.w >= 0 &&
                                    (!state.texture || state.texture->IsOpaque()));
    covers ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    Scissor(state.scissor);

    if (state.texture) features |= Shader::TEXTURED;
    if (state.hslaAdjust != Vec4(0)) features |= Shader::TINTED;
    if (state.isInPerspective) features |= Shader::PERSPECTIVE;
    const Shader& shader = Shader::Use(features);
    glUniform2f(shader.pixelSize, 1 / Screen::Size().x, 1 / Screen::Size().y);
    glUniform4fv(shader.hslaAdjust, 1, &state.hslaAdjust.x);
    glUniform2fv(shader.pattern, 1, &state.pattern.x);

    // Each upload gives the buffer new storage, so the driver need not wait for earlier draws that
    // still read the old contents.
    glBufferData(GL_ARRAY_BUFFER, std::span(batch.vertices).size_bytes(), batch.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(batch.indices).size_bytes(), batch.indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
  }

  Surfaces& _surfaces = Surfaces::Get();
  const GLuint _framebuffer;
  const bool _hasDepth;
  const DrawList _list;
  // Members are initialized in the order of declaration, so the list and the depth flag must stay
  // above the batcher that takes them.
  const Batcher _batcher{_list, _hasDepth};
  /// The mask that each depth's texture holds.
  std::vector<int> _prepared;
};

void DrawPicture() { Pass(Surfaces::Get().Picture().Framebuffer(), true).Run(); }

bool WindowHasDepth() {
  // The driver is asked once, and the answer is kept for the rest of the run.
  static const bool hasDepth = [] {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    return bits > 0;
  }();
  return hasDepth;
}

}  // namespace

void Display::DrawOffscreen() {
  DrawPicture();
  glFinish();
}

void Display::DrawToWindow(Vec2 windowSize, const Rect& area) {
  // At equal sizes the world goes straight into the window and the area is not used.
  if (windowSize == Screen::Size()) return Pass(0, WindowHasDepth()).Run();
  DrawPicture();
  // Only the drawing side switches to the window; the blit relies on the picture still being bound
  // for reading.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  // The whole window is blackened first, so the borders outside the area hold no earlier frame.
  glClear(GL_COLOR_BUFFER_BIT);
  const glm::ivec2 from(area.min), to(area.max);
  glBlitFramebuffer(0, 0, Screen::Width(), Screen::Height(), from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
}

int Display::DrawCalls() { return drawCalls; }
void Display::KeepStillParts(bool keeps) { keepsStillParts = keeps; }

Pixels CaptureScreen() {
  DrawPicture();
  Pixels pixels{Screen::Width(), Screen::Height()};
  // Starting from size_t keeps the product from overflowing int.
  pixels.rgba.resize(size_t{4} * pixels.width * pixels.height);
  // OpenGL delivers the bottom row first.
  glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
  return pixels;
}

}  // namespace Engine
