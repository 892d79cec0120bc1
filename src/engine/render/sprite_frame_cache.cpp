/*
 * Parses sprite sheets into frames and keeps them by name. Loading a sheet settles its texture
 * first and then takes the entries one by one, so a bad entry does not cost the others. Picture
 * lookups try these frames first and then the texture cache; a frame made for a whole file is not
 * stored here.
 */
#include "engine/render/sprite_frame_cache.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/diagnostics.h"
#include "engine/render/property_list.h"
#include "engine/render/texture_cache.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using diagnostics::Kind;

// An absent sheet is reported here, because PropertyList::read has a report only for files that it
// finds.
std::optional<PropertyList> readSheet(std::string_view sheet) {
  if (!Files::instance().exists(sheet)) diagnostics::report(Kind::File, sheet);
  return PropertyList::read(sheet);
}

std::string texturePathIn(const PropertyList& sheet) {
  // If either key is missing the name is empty, and the texture is then looked for under the
  // sheet's own name.
  return sheet.texturePath(sheet.root()["metadata"]["textureFileName"]);
}

std::optional<Rect> parseRect(Property text) {
  Rect rect;
  // Reads text such as {{2,4},{30,20}}. A missing value reads as empty text, for which sscanf
  // gives a count other than 4.
  const int count = std::sscanf(text.text(), " { {%f ,%f } , {%f ,%f", &rect.x, &rect.y, &rect.width, &rect.height);
  return count == 4 ? std::optional{rect} : std::nullopt;
}

std::optional<Size> parseSize(Property text) {
  Size size;
  return std::sscanf(text.text(), " {%f ,%f", &size.width, &size.height) == 2 ? std::optional{size} : std::nullopt;
}

SpriteFramePtr parseFrame(Property entry, const TexturePtr& texture) {
  const auto rect = parseRect(entry["frame"]);
  const Rect whole = Rect::of({}, texture->size());
  // Both corners must lie on the texture, so that a frame never samples outside it.
  if (!rect || rect->empty() || !whole.contains(rect->origin()) || !whole.contains({rect->maxX(), rect->maxY()})) {
    return nullptr;
  }
  const auto size = parseSize(entry["sourceSize"]);
  const auto kept = parseRect(entry["sourceColorRect"]);
  // Without usable trimming data the region counts as the whole picture.
  if (!size || size->empty() || !kept) return SpriteFrame::of(texture, *rect);
  // The sheet measures the kept box from the top, the offset counts from the bottom: in a picture
  // 100 high, a box at y 10 that is 60 high gives an offset of 30.
  return std::make_shared<const SpriteFrame>(
      SpriteFrame{texture, *rect, *size, {kept->x, size->height - kept->maxY()}});
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
  static SpriteFrameCache cache;
  return cache;
}

std::optional<std::string> SpriteFrameCache::texturePathOf(std::string_view sheet) {
  const auto list = readSheet(sheet);
  return list ? std::optional{texturePathIn(*list)} : std::nullopt;
}

bool SpriteFrameCache::addSheet(std::string_view sheet, TexturePtr texture) {
  const auto list = readSheet(sheet);
  if (!list) return false;
  const Property frames = list->root()["frames"];
  if (!frames.isDictionary()) {
    diagnostics::report(Kind::File, sheet, "has no frames");
    return false;
  }
  if (!texture) texture = TextureCache::instance().load(texturePathIn(*list));
  if (!texture) return false;

  bool intact = true;
  frames.forEach([&](std::string_view name, Property description) {
    if (auto frame = parseFrame(description, texture)) {
      Entry& entry = frames_[std::string{name}];
      // Once a sheet frame, an entry stays one, even if it is added again with the flag down.
      entry = {std::move(frame), entry.isSheetFrame || sheetFlag_};
    } else {
      diagnostics::report(Kind::Picture, name, fmt::format("has no valid rectangle in {}", sheet));
      // The valid frames stay in the cache although the result is false, and an older frame of the
      // bad entry's name is kept.
      intact = false;
    }
  });
  return intact;
}

SpriteFramePtr SpriteFrameCache::frame(std::string_view name) const {
  auto found = tryFrame(name);
  if (!found) diagnostics::report(Kind::Picture, name, "not in any loaded sheet");
  return found;
}

SpriteFramePtr SpriteFrameCache::tryFrame(std::string_view name) const {
  const auto entry = frames_.find(name);
  return entry != frames_.end() ? entry->second.frame : nullptr;
}

SpriteFramePtr SpriteFrameCache::picture(std::string_view name) const {
  auto found = tryFrame(name);
  return found ? found : SpriteFrame::of(TextureCache::instance().load(name));
}

SpriteFramePtr SpriteFrameCache::tryPicture(std::string_view name) const {
  auto found = tryFrame(name);
  return found ? found : SpriteFrame::of(TextureCache::instance().tryLoad(name));
}

void SpriteFrameCache::removeUnusedPictures() {
  std::erase_if(frames_, [](const auto& named) {
    const Entry& entry = named.second;
    // A count of 1 means that only this map holds the frame.
    return !entry.isSheetFrame && entry.frame.use_count() == 1;
  });
  // Frames hold their textures, so they have to go first for those textures to become unused.
  TextureCache::instance().removeUnused();
}

}  // namespace engine
