/*
 * Builds a GL program around a shader's `shade` function, which is set into a fixed vertex stage
 * and fragment frame. The constructor composes both sources, compiles and links them, and ties the
 * samplers to texture units; a failure on the way leaves the program invalid, with the reason in
 * its log. Before drawing, `use` has to come ahead of `setUniforms`, since GL sets the uniforms of
 * the program in use.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>

namespace engine {
namespace {

// A shader whose colour is the picture times the tint takes an additive surface's cover in the tint's alpha, which
// saves a multiplication for every pixel.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec2 a_flags;
uniform vec4 e_mapping;
uniform vec3 e_eye;
out vec4 e_tint;
out vec2 e_uv;
flat out float e_slot;
flat out float e_cover;

void main() {{
  float w = 1.0 - a_position.z / e_eye.z;
  vec2 projected = a_position.xy + e_eye.xy * (w - 1.0);
  gl_Position = vec4(projected * e_mapping.xy + e_mapping.zw * w, 0.0, w);
  e_cover = 1.0 - a_flags.y;
  e_tint = vec4(a_color.rgb * a_color.a, a_color.a{tint_cover});
  e_uv = a_uv;
  e_slot = a_flags.x;
}}
)";

// An additive surface is a normal one that hides nothing behind it: with premultiplied colours, its alpha is 0.
constexpr const char* kFragmentFrame = R"(#version 300 es
precision highp float;
uniform sampler2D e_textures[{samplers}];
in vec4 e_tint;
in vec2 e_uv;
flat in float e_slot;
flat in float e_cover;
out vec4 e_color;

vec4 picture(vec2 uv) {{ {picture} }}
vec2 pictureSize() {{ {size} }}
#line 1
{source}

void main() {{
  e_color = shade(e_tint, e_uv){cover};
}}
)";

/// Samplers may only be indexed by constants, so a vertex's texture is found by a tree of branches.
std::string selectSampler(unsigned first, unsigned count, std::string_view expression) {
  if (count == 1) return fmt::format("return {};", fmt::format(fmt::runtime(expression), first));
  const unsigned half = count / 2;
  // Halving keeps the depth logarithmic. Four samplers from 0 split at `e_slot < 1.5`, then at 0.5
  // and 2.5; the halves lie between whole slots, so the comparison does not hang on exact floats.
  return fmt::format("if (e_slot < {}.5) {{ {} }} else {{ {} }}", first + half - 1,
                     selectSampler(first, half, expression), selectSampler(first + half, count - half, expression));
}

std::string vertexSource(bool coverInTint) {
  // The cover must be applied in just one of the two stages: here if the shader merely multiplies
  // by the tint, else in the fragment frame after `shade`. Both places read the same flag.
  return fmt::format(kVertexSource, fmt::arg("tint_cover", coverInTint ? " * e_cover" : ""));
}

std::string fragmentSource(const Shader& shader, unsigned samplerCount, bool coverInTint) {
  return fmt::format(kFragmentFrame, fmt::arg("samplers", samplerCount), fmt::arg("source", shader.source()),
                     fmt::arg("cover", coverInTint ? "" : " * vec4(1.0, 1.0, 1.0, e_cover)"),
                     fmt::arg("picture", selectSampler(0, samplerCount, "texture(e_textures[{}], uv)")),
                     fmt::arg("size", selectSampler(0, samplerCount, "vec2(textureSize(e_textures[{}], 0))")));
}

std::string readLog(GLuint object, decltype(glGetShaderInfoLog) reader) {
  // The array starts as zeros, so an empty log gives an empty string; a longer one is cut to 2047
  // characters and its terminator.
  std::array<char, 2048> text{};
  reader(object, text.size(), nullptr, text.data());
  return text.data();
}

}  // namespace

Program::Program(const Shader& shader, unsigned samplerCount, Tinting tinting) : name_(glCreateProgram()) {
  const bool coverInTint = tinting == Tinting::Multiplies;
  // An early return leaves `valid_` false, and `attach` has already stored the log.
  if (!attach(GL_VERTEX_SHADER, vertexSource(coverInTint))) return;
  if (!attach(GL_FRAGMENT_SHADER, fragmentSource(shader, samplerCount, coverInTint))) return;

  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  valid_ = linked == GL_TRUE;
  if (!valid_) {
    log_ = readLog(name_, glGetProgramInfoLog);
    return;
  }

  mappingLocation_ = glGetUniformLocation(name_, "e_mapping");
  eyeLocation_ = glGetUniformLocation(name_, "e_eye");
  // `glUniform1i` acts on the program in use, so this comes before the samplers are set. Unit
  // numbers equal texture slots, and a sampler that the compiler dropped has location -1, which GL
  // ignores.
  glUseProgram(name_);
  for (unsigned unit = 0; unit < samplerCount; ++unit) {
    glUniform1i(glGetUniformLocation(name_, fmt::format("e_textures[{}]", unit).c_str()), static_cast<GLint>(unit));
  }
}

Program::~Program() {
  glDeleteProgram(name_);
}

bool Program::attach(unsigned stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) {
    glAttachShader(name_, shader);
  } else {
    log_ = readLog(shader, glGetShaderInfoLog);
  }
  // An attached shader is merely marked for deletion and lives on until the program goes; one that
  // failed goes at once.
  glDeleteShader(shader);
  return compiled == GL_TRUE;
}

void Program::use(const Projection& projection) const {
  glUseProgram(name_);
  glUniform4f(mappingLocation_, projection.scale.x, projection.scale.y, projection.offset.x, projection.offset.y);
  // The vertex stage divides by 1 - z / eye distance. A point at z = 0 stays put, and one halfway
  // to the eye gets w = 0.5 and lands twice as far from the centre.
  glUniform3f(eyeLocation_, projection.center.x, projection.center.y, projection.eyeDistance);
}

void Program::setUniforms(const Shader& shader, std::span<const float> values) {
  const auto uniforms = shader.uniforms();
  for (size_t index = 0; index < uniforms.size(); ++index) {
    // Locations are looked up on the first call and kept by position, so a program has to be given
    // the same shader each time.
    if (index == uniformLocations_.size()) {
      uniformLocations_.push_back(glGetUniformLocation(name_, uniforms[index].name.c_str()));
    }
    const float value = index < values.size() ? values[index] : 0;
    // Values arrive as floats; an integer uniform takes them cut towards zero, so 2.9 becomes 2.
    if (uniforms[index].isInteger) {
      glUniform1i(uniformLocations_[index], static_cast<GLint>(value));
    } else {
      glUniform1f(uniformLocations_[index], value);
    }
  }
}

}  // namespace engine
