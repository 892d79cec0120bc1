#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

/// The source of a fragment shader, which the renderer compiles when it is first drawn with. One that does not
/// compile is reported to the diagnostics and draws the plain picture. docs/rendering.md describes the format.
class Shader : public std::enable_shared_from_this<Shader> {
 public:
  struct Uniform {
    std::string name;
    bool isInteger = false;
  };

  Shader(std::string name, std::string source);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const std::string& source() const { return source_; }
  /// Whether this shader asks for the plain look, so that it can share draw calls with what has no shader.
  [[nodiscard]] bool isPlain() const { return plainTint_.has_value(); }
  /// What a plain shader multiplies colours by; nothing for any other.
  [[nodiscard]] const std::optional<Color>& plainTint() const { return plainTint_; }

  /// The uniforms that some state has set so far.
  [[nodiscard]] std::span<const Uniform> uniforms() const { return uniforms_; }
  /// The place of a uniform in `uniforms`, where it is added if it is new.
  size_t uniformIndex(std::string_view name, bool isInteger);

 private:
  std::string name_;
  std::string source_;
  std::optional<Color> plainTint_;
  std::vector<Uniform> uniforms_;
};

class ShaderState;
using ShaderStatePtr = std::shared_ptr<ShaderState>;

/// A shader with values for its uniforms. Nodes that share a state see each other's values; a `copy` has its own.
class ShaderState {
 public:
  explicit ShaderState(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

  /// Reads a file such as "Shader/Gray.fsh". A missing one is reported to the diagnostics and gives the plain look.
  [[nodiscard]] static ShaderStatePtr load(std::string_view file);
  [[nodiscard]] ShaderStatePtr copy() const { return std::make_shared<ShaderState>(*this); }

  void setUniform(std::string_view name, float value);
  void setUniform(std::string_view name, int value);
  /// The value that was set last; 0 when none was.
  [[nodiscard]] float uniform(std::string_view name) const;

  [[nodiscard]] Shader& shader() const { return *shader_; }
  /// In the order of `Shader::uniforms`; those past the end are 0.
  [[nodiscard]] std::span<const float> values() const { return values_; }

 private:
  void store(size_t index, float value);

  std::shared_ptr<Shader> shader_;
  std::vector<float> values_;
};

}  // namespace engine
