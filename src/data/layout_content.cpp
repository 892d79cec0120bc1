/*
 * Reloads the string table, then adds the sprite sheets listed in sprite.json, which is read
 * through engine::Files and not from the package.
 */
#include "data/layout_content.h"

#include "data/reply.h"
#include "data/string_table.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/storage/files.h"

void loadLayoutContent() {
  NStringTable::getInstance()->reload();
  const auto text = engine::Files::instance().read("jsondata/sprite.json").value_or("");
  const Json::Value sheets = parseJson(text).value_or(Json::Value{});
  for (const auto& sheet : Reply{sheets}.list<std::string>()) engine::SpriteFrameCache::instance().addSheet(sheet);
}
