#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

/// The pictures of a skeleton: named regions of one texture. docs/skeletons.md describes the file.
struct Atlas {
  /// The texture's file, as the texture cache knows it.
  std::string textureName;
  TexturePtr texture;
  /// In texture coordinates: 0 to 1, from the top left.
  std::map<std::string, Rect, std::less<>> regions;

  /// Reads an ".atlas" file. A missing or damaged one is reported to the diagnostics and gives null.
  [[nodiscard]] static std::shared_ptr<const Atlas> load(std::string_view file);
};

using AtlasPtr = std::shared_ptr<const Atlas>;

}  // namespace engine
