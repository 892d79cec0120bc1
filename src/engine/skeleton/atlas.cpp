/*
 * Turns an atlas file into a texture and a table of named regions. Reading throws a FormatError at
 * the first problem, and load() turns that into a report and a null result, so a half-read atlas
 * does not reach the caller.
 */
#include "engine/skeleton/atlas.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/diagnostics.h"
#include "engine/render/texture_cache.h"
#include "engine/skeleton/strict_json.h"

namespace engine {
namespace {

using namespace strict_json;

Atlas read(std::string_view file) {
  const Json::Value root = readObject(file);
  Atlas atlas;
  // The texture is named relative to the atlas: "hero.png" in "art/hero.atlas" becomes
  // "art/hero.png".
  atlas.textureName = std::filesystem::path{file}.replace_filename(text(root["texture"])).string();
  atlas.texture = TextureCache::instance().tryLoad(atlas.textureName);
  if (!atlas.texture) throw FormatError(fmt::format("cannot load the texture \"{}\"", atlas.textureName));

  const Size size = atlas.texture->size();
  const Json::Value& regions = object(root["regions"]);
  for (const std::string& name : regions.getMemberNames()) {
    const Rect pixels = rect(regions[name]);
    if (pixels.empty() || pixels.x < 0 || pixels.y < 0 || pixels.maxX() > size.width || pixels.maxY() > size.height) {
      throw FormatError(fmt::format("the region \"{}\" is not inside the texture", name));
    }
    // Pixels become fractions of the texture: x = 128 and width = 64 in a texture 256 wide give
    // 0.5 and 0.25.
    atlas.regions[name] = {pixels.x / size.width, pixels.y / size.height, pixels.width / size.width,
                           pixels.height / size.height};
  }
  return atlas;
}

}  // namespace

AtlasPtr Atlas::load(std::string_view file) {
  try {
    return std::make_shared<Atlas>(read(file));
  } catch (const FormatError& error) {
    diagnostics::report(diagnostics::Kind::Skeleton, file, error.what());
    return nullptr;
  }
}

}  // namespace engine
