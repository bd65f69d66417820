#pragma once

#include "engine/render/gl/Gl.h"

namespace Engine::Gl {

/// The one shader, compiled apart for each set of features, since in software every instruction counts.
class Shader final {
 public:
  enum Feature : unsigned {
    TEXTURED = 1,
    MASKED = 2,
    TINTED = 4,
    PERSPECTIVE = 8,
    INTO_SOFT_MASK = 16,
    INTO_HARD_MASK = 32,
  };

  /// Makes that variant the current program.
  static const Shader& Use(unsigned features);

  explicit Shader(unsigned features);

  GLint pixelSize, hslaAdjust, pattern;

 private:
  GLuint _program;  // Lasts as long as the context.
};

}  // namespace Engine::Gl
