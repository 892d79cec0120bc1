/*
 * Moves, emits and draws the particles of a shared recipe. Each update ages and removes old
 * particles first and then emits new ones from a running debt, which the rate feeds and the
 * recipe's burst starts off. Drawing changes no particle: size, colour and turn are worked out
 * from the age. The recipe must not be null, as the constructor reads it at once.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/diagnostics.h"
#include "engine/render/draw_list.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

Color mix(Color from, Color to, float t) {
  return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

/// Systems differ from one another, but not from run to run.
uint32_t nextSeed() {
  // Default seeding gives the same series in each run, so a system's seed depends on how many were
  // made before it.
  static std::mt19937 seeds;
  return static_cast<uint32_t>(seeds());
}

}  // namespace

// The duration is copied, so that changing it leaves the shared recipe alone.
ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleRecipe> recipe)
    : recipe_(std::move(recipe)), random_(nextSeed()), duration_(recipe_->duration), owed_(recipe_->burst) {
  setBlend(recipe_->additive ? Blend::Additive : Blend::Normal);
  scheduleUpdate();
}

Ref<ParticleSystem> ParticleSystem::create(std::string_view file) {
  if (!Files::instance().exists(file)) diagnostics::report(diagnostics::Kind::File, file);
  return tryCreate(file);
}

Ref<ParticleSystem> ParticleSystem::tryCreate(std::string_view file) {
  auto recipe = ParticleRecipe::load(file);
  return recipe ? make<ParticleSystem>(std::move(recipe)) : nullptr;
}

void ParticleSystem::update(float dt) {
  for (Particle& particle : particles_) {
    particle.age += dt;
    particle.velocity += recipe_->gravity * dt;
    particle.position += particle.velocity * dt;
  }
  // Comes before emission, so that the dead make room under `maxParticles` in the same update. New
  // particles are not moved until the next one.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  // Asked before the age advances, so the step in which the duration runs out still counts in
  // full.
  if (isEmitting()) owed_ += recipe_->rate * dt;
  age_ += dt;
  if (owed_ >= 1) {
    const Vec2 birthplace = toWorld({});
    for (; owed_ >= 1 && particles_.size() < recipe_->maxParticles; --owed_) emit(birthplace);
    // Keeps the fraction for the next update: at a rate of 30 and steps of 0.05 s, 1.5 are owed,
    // one is emitted and 0.5 stays. Whole particles that found no room are dropped, so they do not
    // burst out later.
    owed_ -= std::floor(owed_);
  }
  // Stays last, so that nothing touches the system after it has left its parent.
  if (removesItself_ && !isEmitting() && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit(Vec2 birthplace) {
  const float heading = toRadians(pick(recipe_->angle));
  // Braces fix the order of the picks, so the same seed gives the same particles. The least life
  // keeps `draw` from dividing by zero.
  const Particle particle{.birthplace = birthplace,
                          .position = {pick(recipe_->x), pick(recipe_->y)},
                          .velocity = Vec2{std::cos(heading), std::sin(heading)} * pick(recipe_->speed),
                          .life = std::max(pick(recipe_->life), 0.001f),
                          .sizeFactor = pick(recipe_->sizeFactor),
                          .spin = toRadians(pick(recipe_->spin))};
  particles_.push_back(particle);
}

float ParticleSystem::pick(ParticleRecipe::Varied value) {
  // Maps the generator's range to 0..1 and then to -1..1. With a mean of 90 and a spread of 10, a
  // unit of 0.25 gives 85.
  const float unit = static_cast<float>(random_()) / static_cast<float>(std::minstd_rand::max());
  return value.mean + value.spread * (2 * unit - 1);
}

void ParticleSystem::draw(DrawList& list, const Transform& toWorld) {
  const SpriteFrame& picture = *recipe_->picture;
  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.life;
    const float width = lerp(recipe_->startSize, recipe_->endSize, t) * particle.sizeFactor;
    const Size size = picture.size * (width / picture.size.width);
    // With trails, the birthplace is brought back from the world into the emitter's present space,
    // so a particle stays behind when the emitter moves. Without them it moves along.
    const Vec2 center = particle.position + (recipe_->trails ? toWorld.unapply(particle.birthplace) : Vec2{});
    Transform placement = Transform::rotationZ(particle.spin * particle.age);
    // The origin is set after the turn, so that the picture spins about its own centre.
    placement.origin = Vec3{center};
    list.addPicture(picture, Rect::of(-size.center(), size), toWorld * placement,
                    mix(recipe_->startColor, recipe_->endColor, t) * displayedColor(), shader().get(), blend());
  }
}

}  // namespace engine
