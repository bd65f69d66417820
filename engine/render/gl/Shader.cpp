/*
 * Builds GLSL ES 3.00 programs from one vertex and one fragment source, with #define lines put in
 * front to choose which parts are compiled. Shader::Use looks a feature mask up in a map, compiles
 * the variant on its first request and makes it current. The caller then sets uniforms through the
 * locations the variant holds. A GL context must be current for this.
 */
#include "engine/render/gl/Shader.h"

#include <map>
#include <stdexcept>
#include <string>

namespace Engine::Gl {
namespace {

// Entry i stands for the bit 1 << i, so the order must follow Shader::Feature: PERSPECTIVE is 8,
// which is bit 3 and entry 3.
constexpr const char* FEATURE_NAMES[] = {"TEXTURED",    "MASKED",         "TINTED",
                                         "PERSPECTIVE", "INTO_SOFT_MASK", "INTO_HARD_MASK"};

constexpr const char* VERTEX_SOURCE = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 uvq;
layout(location = 2) in vec4 tint;
uniform vec2 pixelSize;
out vec3 uv;
out vec4 color;
#ifdef MASKED
out vec2 onScreen;
#endif

void main() {
  uv = uvq;
  color = tint;
#ifdef MASKED
  onScreen = position.xy * pixelSize;
#endif
  gl_Position = vec4(position.xy * pixelSize * 2.0 - 1.0, position.z, 1.0);
}
)";

// Colours are premultiplied, so `adjusted` divides alpha out before it shifts hue, saturation and
// lightness, and multiplies it back in. A hard mask quadruples alpha: 0.1 becomes 0.4, and 0.25 or
// more becomes 1.
constexpr const char* FRAGMENT_SOURCE = R"(
precision highp float;
uniform highp sampler2D picture;
uniform highp sampler2D mask;
uniform vec4 hslaAdjust;
uniform vec2 pattern;
in vec3 uv;
in vec4 color;
#ifdef MASKED
in vec2 onScreen;
#endif
out vec4 result;

vec4 adjusted(vec4 premultiplied) {
  vec3 rgb = premultiplied.rgb / max(premultiplied.a, 0.001);
  float high = max(rgb.r, max(rgb.g, rgb.b)), low = min(rgb.r, min(rgb.g, rgb.b));
  float chroma = max(high - low, 0.0001), lightness = (high + low) / 2.0;
  float hue = high == rgb.r ? (rgb.g - rgb.b) / chroma
            : high == rgb.g ? (rgb.b - rgb.r) / chroma + 2.0 : (rgb.r - rgb.g) / chroma + 4.0;
  float saturation = chroma / max(1.0 - abs(2.0 * lightness - 1.0), 0.001);

  vec3 sla = clamp(vec3(saturation, lightness, premultiplied.a) + hslaAdjust.yzw, 0.0, 1.0);
  vec3 pure = clamp(abs(fract(hue / 6.0 + hslaAdjust.x + vec3(0.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
  return vec4(sla.y + (pure - 0.5) * sla.x * (1.0 - abs(2.0 * sla.y - 1.0)), 1.0) * sla.z;
}

void main() {
  result = vec4(1.0);
#ifdef TEXTURED
  vec2 at = uv.xy;
#ifdef PERSPECTIVE
  at /= uv.z;
  at.x += pattern.x * mod(floor(at.y), 2.0) + pattern.y * at.y;
#endif
  result = texture(picture, at);
#endif
#ifdef TINTED
  result = adjusted(result);
#endif
  result *= color;
#if defined(INTO_HARD_MASK)
  result = vec4(min(result.a * 4.0, 1.0));
#elif defined(INTO_SOFT_MASK)
  result = result.aaaa;
#endif
#ifdef MASKED
  result *= texture(mask, onScreen).r;
#endif
}
)";

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint isCompiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (!isCompiled) {
    char message[512] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    throw std::runtime_error(std::string("The graphics driver refuses a shader: ") + message);
  }
  glAttachShader(program, shader);
  // This just marks the shader for deletion; GL keeps it for as long as it is attached to the
  // program.
  glDeleteShader(shader);
}

}  // namespace

const Shader& Shader::Use(unsigned features) {
  static std::map<unsigned, Shader> variants;
  // Constructs a Shader only when the key is missing. A map does not move its elements, so
  // references handed out earlier stay valid.
  const Shader& shader = variants.try_emplace(features, features).first->second;
  glUseProgram(shader._program);
  return shader;
}

Shader::Shader(unsigned features) : _program(glCreateProgram()) {
  std::string header = "#version 300 es\n";
  for (unsigned bit = 0; bit < std::size(FEATURE_NAMES); ++bit) {
    if (features >> bit & 1) header += std::string("#define ") + FEATURE_NAMES[bit] + "\n";
  }
  Attach(_program, GL_VERTEX_SHADER, header + VERTEX_SOURCE);
  Attach(_program, GL_FRAGMENT_SHADER, header + FRAGMENT_SOURCE);
  glLinkProgram(_program);
  // glUniform1i acts on the current program, so this must come before the sampler is set.
  glUseProgram(_program);
  glUniform1i(glGetUniformLocation(_program, "mask"), 1);
  // A uniform that this variant does not use gets location -1, and GL ignores values set there.
  pixelSize = glGetUniformLocation(_program, "pixelSize");
  hslaAdjust = glGetUniformLocation(_program, "hslaAdjust");
  pattern = glGetUniformLocation(_program, "pattern");
}

}  // namespace Engine::Gl
