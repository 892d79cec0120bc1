#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct SkeletonData;
class Texture;
}  // namespace engine

/// Who asked for a skeleton, so that all of one kind can be dropped together.
enum class SpineCacheType { Any = 1, Character = 2, BattleEffect = 3, UiEffect = 4 };

/// The skeletons that are loaded, by key: the path of their files without the extension. Game thread only.
///
/// Nodes share their data, so what is dropped here lives on until its last node goes.
class NSpineCache {
 public:
  using DataPtr = std::shared_ptr<const engine::SkeletonData>;
  using TexturePtr = std::shared_ptr<engine::Texture>;

  struct sUsingType {
    SpineCacheType type = SpineCacheType::Any;
    int characterId = 0;
  };

  static NSpineCache* getInstancePtr();

  /// Loads the skeleton if need be. Null when it cannot be read, and then the next call tries again.
  DataPtr getData(std::string_view key);
  /// Loads it anew, from the files that the key names up to its first dot.
  DataPtr Cache(std::string_view key);
  DataPtr addSpine(std::string_view key, std::string_view skeletonFile, std::string_view atlasFile);
  [[nodiscard]] bool isLoaded(std::string_view key) const { return data_.contains(key); }

  /// A key that is loaded without a type gets `Any`.
  void setType(std::string_view key, SpineCacheType type, int characterId = 0);
  [[nodiscard]] std::optional<sUsingType> typeOf(std::string_view key) const;

  /// Drops a skeleton, with the pooled effects that show it and, for card art, its texture.
  void Remove(std::string_view key);
  void RemoveRetain(std::string_view key) { Remove(key); }
  /// Drops all skeletons of a type, except those of characters that `isCharacterInUse` vouches for.
  void RemoveCacheType(SpineCacheType type);
  /// Drops everything, with the pooled effects: for a change of scene.
  void CacheLoadInit();
  void clear();

  /// Loads a sprite sheet's texture in the background; false when there is no such sheet.
  static bool AddSpriteWithFile(std::string_view sheet, std::function<void(TexturePtr)> onLoaded);
  /// Adds the sheet's frames once its texture is there.
  static void LoadedCallback(const TexturePtr& texture, std::string_view sheet);

  /// Whether a player's fighter is made from this character; the character manager sets it.
  std::function<bool(int characterId)> isCharacterInUse;

 private:
  std::map<std::string, DataPtr, std::less<>> data_;
  std::map<std::string, sUsingType, std::less<>> types_;
};
