/*
 * Holds loaded skeletons in `data_` and who asked for them in `types_`, under the same keys.
 * `getData` answers from the map or loads through `Cache` and `addSpine`. Removal works by key, by
 * type or for everything, and by key or for everything it also has the effect manager clear its
 * effects for the keys concerned.
 */
#include "fx/spine_cache.h"

#include <fmt/format.h>

#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/skeleton/skeleton_data.h"
#include "fx/effect_mgr.h"

using namespace engine;

namespace {

/// Its pictures are large, and seldom shown twice in a row.
constexpr std::string_view kCardArtFolder = "character/card/";

}  // namespace

NSpineCache* NSpineCache::getInstancePtr() {
  static auto* const cache = new NSpineCache;
  return cache;
}

NSpineCache::DataPtr NSpineCache::getData(std::string_view key) {
  const auto found = data_.find(key);
  return found != data_.end() ? found->second : Cache(key);
}

NSpineCache::DataPtr NSpineCache::Cache(std::string_view key) {
  // "a/b.x" gives "a/b.json" and "a/b.atlas"; without a dot the whole key is the stem.
  const std::string_view stem = key.substr(0, key.find('.'));
  return addSpine(key, fmt::format("{}.json", stem), fmt::format("{}.atlas", stem));
}

NSpineCache::DataPtr NSpineCache::addSpine(std::string_view key, std::string_view skeletonFile,
                                           std::string_view atlasFile) {
  const std::string name{key};
  // The old entry goes first, since `emplace` would not overwrite it and a failed load must not
  // leave stale data behind.
  data_.erase(name);
  DataPtr data = SkeletonData::load(skeletonFile, Atlas::load(atlasFile));
  if (data) {
    data_.emplace(name, data);
    // Keeps a type that `setType` recorded before the load, or that an earlier load left.
    types_.try_emplace(name);
  }
  return data;
}

void NSpineCache::setType(std::string_view key, SpineCacheType type, int characterId) {
  types_[std::string{key}] = {type, characterId};
}

std::optional<NSpineCache::sUsingType> NSpineCache::typeOf(std::string_view key) const {
  const auto found = types_.find(key);
  return found != types_.end() ? std::optional{found->second} : std::nullopt;
}

void NSpineCache::Remove(std::string_view key) {
  const std::string name{key};
  NEffectMgr::getInstancePtr()->ClearChannelEffectPath(name);
  // Extracting takes the entry out of the map but keeps its data alive, so the reference to the
  // texture name stays valid through the block.
  if (const auto entry = data_.extract(name)) {
    const std::string& texture = entry.mapped()->atlas->textureName;
    if (texture.find(kCardArtFolder) != std::string::npos) TextureCache::instance().remove(texture);
  }
  types_.erase(name);
}

void NSpineCache::RemoveCacheType(SpineCacheType type) {
  const auto isInUse = [this](const sUsingType& use) {
    // Only characters can be spared, and without the callback none are.
    return use.type == SpineCacheType::Character && isCharacterInUse && isCharacterInUse(use.characterId);
  };
  for (auto entry = types_.begin(); entry != types_.end();) {
    if (entry->second.type != type || isInUse(entry->second)) {
      ++entry;
      continue;
    }
    // The key lives in the `types_` entry, so the skeleton has to be erased before that entry.
    data_.erase(entry->first);
    entry = types_.erase(entry);
  }
}

void NSpineCache::CacheLoadInit() {
  // `data_` is emptied before the loop, so a call back into the cache cannot disturb the
  // iteration. The skeletons themselves are held until the loop ends.
  for (const auto& [key, data] : std::exchange(data_, {})) NEffectMgr::getInstancePtr()->ClearChannelEffectPath(key);
  clear();
}

void NSpineCache::clear() {
  data_.clear();
  types_.clear();
}

// When this gives false, `onLoaded` is not called.
bool NSpineCache::AddSpriteWithFile(std::string_view sheet, std::function<void(TexturePtr)> onLoaded) {
  const auto texture = SpriteFrameCache::texturePathOf(sheet);
  if (texture) TextureCache::instance().loadAsync(*texture, std::move(onLoaded));
  return texture.has_value();
}

void NSpineCache::LoadedCallback(const TexturePtr& texture, std::string_view sheet) {
  if (texture) SpriteFrameCache::instance().addSheet(sheet, texture);
}
