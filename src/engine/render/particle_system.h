#pragma once

#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "engine/render/particle_recipe.h"
#include "engine/render/surface_node.h"

namespace engine {

/// Emits small pictures as a ".plist" file describes (see docs/rendering.md). It has a generator of its own, so it
/// leaves the game's chance alone.
class ParticleSystem : public SurfaceNode {
 public:
  explicit ParticleSystem(std::shared_ptr<const ParticleRecipe> recipe);

  /// A missing or damaged file is reported to the diagnostics and gives null.
  [[nodiscard]] static Ref<ParticleSystem> create(std::string_view file);
  /// As `create`, for a name that may well not be a file.
  [[nodiscard]] static Ref<ParticleSystem> tryCreate(std::string_view file);

  /// For how many seconds from its start it emits; for ever when negative.
  void setDuration(float seconds) { duration_ = seconds; }
  [[nodiscard]] float duration() const { return duration_; }
  /// Whether it leaves its parent once it has stopped emitting and its last particle is gone.
  void setRemovesItself(bool removesItself) { removesItself_ = removesItself; }
  [[nodiscard]] bool isEmitting() const { return duration_ < 0 || age_ < duration_; }
  [[nodiscard]] size_t particleCount() const { return particles_.size(); }

  void update(float dt) override;
  void draw(DrawList& list, const Transform& toWorld) override;

 private:
  struct Particle {
    Vec2 birthplace;  ///< Where the emitter was in the world.
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float life = 0;
    float sizeFactor = 1;
    float spin = 0;
  };

  void emit(Vec2 birthplace);
  float pick(ParticleRecipe::Varied value);

  std::shared_ptr<const ParticleRecipe> recipe_;
  std::vector<Particle> particles_;
  std::minstd_rand random_;
  float duration_;
  float age_ = 0;
  float owed_;  ///< Particles that are due but not emitted yet.
  bool removesItself_ = false;
};

}  // namespace engine
