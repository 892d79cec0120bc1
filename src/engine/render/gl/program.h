#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/shader.h"
#include "engine/scene/geometry.h"

namespace engine {

/// Maps frame space to a viewport, seen from an eye in front of the frame's centre.
struct Projection {
  Vec2 scale;
  Vec2 offset;
  Vec2 center;
  float eyeDistance = 1;
};

/// A shader, compiled for draw calls with a given number of textures.
class Program {
 public:
  /// The vertex attributes' locations.
  enum Attribute : unsigned { kPosition, kColor, kUv, kFlags };

  /// What a shader does with the tint: anything, or only multiply the picture by it.
  enum class Tinting : uint8_t { Any, Multiplies };

  Program(const Shader& shader, unsigned samplerCount, Tinting tinting = Tinting::Any);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  [[nodiscard]] bool isValid() const { return valid_; }
  /// What the compiler had to say.
  [[nodiscard]] const std::string& log() const { return log_; }

  void use(const Projection& projection) const;
  /// Sets the shader's own uniforms; those that have no value become 0.
  void setUniforms(const Shader& shader, std::span<const float> values);

 private:
  bool attach(unsigned stage, const std::string& source);

  unsigned name_;
  bool valid_ = false;
  std::string log_;
  int mappingLocation_ = -1;
  int eyeLocation_ = -1;
  std::vector<int> uniformLocations_;
};

}  // namespace engine
