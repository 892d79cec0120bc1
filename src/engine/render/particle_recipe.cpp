/*
 * Reads a particle file into a recipe that cannot change afterwards, so that systems may share it.
 * The keys come from a property list, and the picture is loaded through the texture cache. Without
 * the list or the picture there is no recipe, while a missing key falls back to a default.
 */
#include "engine/render/particle_recipe.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/property_list.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

constexpr float kMostParticles = 10'000;

// `sscanf` returns how many channels it read. Six digits are enough, as in "#ff8000", and then
// alpha keeps the default of `Color`; with fewer than three channels the fallback is used whole.
Color parseColor(Property text, Color fallback) {
  Color color;
  const int channels = std::sscanf(text.text(), "#%2hhx%2hhx%2hhx%2hhx", &color.r, &color.g, &color.b, &color.a);
  return channels >= 3 ? color : fallback;
}

}  // namespace

std::shared_ptr<const ParticleRecipe> ParticleRecipe::load(std::string_view file) {
  const auto list = PropertyList::read(file);
  if (!list) return nullptr;
  const Property keys = list->root();
  const auto picture = SpriteFrame::of(TextureCache::instance().load(list->texturePath(keys["textureFileName"])));
  if (!picture) return nullptr;

  // The key "life" takes its mean from "life" and its spread from "lifeSpread".
  const auto varied = [&](const std::string& key, float fallback) {
    return Varied{keys[key].number(fallback), keys[key + "Spread"].number()};
  };
  // Later defaults build on the start values: without an end size the particle keeps its size, and
  // without an end colour it fades to clear.
  const float startSize = keys["startSize"].number(picture->size.width);
  const Color startColor = parseColor(keys["startColor"], kWhite);
  // The particle limit is clamped as a float before the cast, since converting a negative number
  // to `size_t` is undefined.
  return std::make_shared<const ParticleRecipe>(ParticleRecipe{
      .picture = picture,
      .rate = keys["rate"].number(30),
      .burst = keys["burst"].number(),
      .maxParticles = static_cast<size_t>(std::clamp(keys["maxParticles"].number(200), 0.0f, kMostParticles)),
      .duration = keys["duration"].number(-1),
      .life = varied("life", 1),
      .x = varied("x", 0),
      .y = varied("y", 0),
      .angle = varied("angle", 90),
      .speed = varied("speed", 0),
      .gravity = {keys["gravityX"].number(), keys["gravityY"].number()},
      .startSize = startSize,
      .endSize = keys["endSize"].number(startSize),
      .sizeFactor = {1, keys["sizeSpread"].number()},
      .spin = varied("spin", 0),
      .startColor = startColor,
      .endColor = parseColor(keys["endColor"], startColor.withAlpha(0)),
      .additive = keys["additive"].flag(false),
      .trails = keys["trails"].flag(true),
  });
}

}  // namespace engine
