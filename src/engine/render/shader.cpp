/*
 * Keeps shader sources apart from the values of their uniforms. A shader gives each uniform name
 * an index, and every state that shares the shader stores its own values at those indices.
 * Uniforms are only ever appended, so an index stays good.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <sstream>

#include "engine/core/diagnostics.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::string_view kPlainMark = "#pragma plain";

// A mark without three whole numbers after it gives white, which leaves colours unchanged; 255 128
// 0 after it gives an opaque orange.
std::optional<Color> readPlainTint(const std::string& source) {
  const size_t mark = source.find(kPlainMark);
  if (mark == std::string::npos) return std::nullopt;
  std::istringstream rest{source.substr(mark + kPlainMark.size())};
  int red = 0;
  int green = 0;
  int blue = 0;
  if (!(rest >> red >> green >> blue)) return kWhite;
  return Color{static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue), 255};
}

}  // namespace

// The tint is read from the member, since the parameter has been moved from by then; this relies
// on source_ being declared before plainTint_.
Shader::Shader(std::string name, std::string source)
    : name_(std::move(name)), source_(std::move(source)), plainTint_(readPlainTint(source_)) {}

size_t Shader::uniformIndex(std::string_view name, bool isInteger) {
  const auto known = std::ranges::find(uniforms_, name, &Uniform::name);
  if (known != uniforms_.end()) return known - uniforms_.begin();
  uniforms_.push_back({std::string{name}, isInteger});
  return uniforms_.size() - 1;
}

ShaderStatePtr ShaderState::load(std::string_view file) {
  const auto source = Files::instance().read(file);
  if (!source) diagnostics::report(diagnostics::Kind::Shader, file);
  // The bare mark stands in for a source that could not be read, which makes the shader plain with
  // a white tint.
  return std::make_shared<ShaderState>(
      std::make_shared<Shader>(std::string{file}, source.value_or(std::string{kPlainMark})));
}

void ShaderState::setUniform(std::string_view name, float value) {
  store(shader_->uniformIndex(name, false), value);
}

void ShaderState::setUniform(std::string_view name, int value) {
  store(shader_->uniformIndex(name, true), static_cast<float>(value));
}

float ShaderState::uniform(std::string_view name) const {
  const auto uniforms = shader_->uniforms();
  // An unknown name gives the count of uniforms, which values_ never exceeds, so it reads as 0.
  const size_t index = std::ranges::find(uniforms, name, &Shader::Uniform::name) - uniforms.begin();
  return index < values_.size() ? values_[index] : 0;
}

void ShaderState::store(size_t index, float value) {
  // Setting index 2 first leaves 0 at indices 0 and 1.
  if (index >= values_.size()) values_.resize(index + 1);
  values_[index] = value;
}

}  // namespace engine
