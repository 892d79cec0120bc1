#pragma once

#include "engine/scene/geometry.h"
#include "net/requests/request.h"

/// A command about a tile, which goes out as "destx" and "desty".
[[nodiscard]] inline Request requestTo(CommandId command, engine::Vec2 tile) {
  return Request{command}.set("destx", static_cast<int>(tile.x)).set("desty", static_cast<int>(tile.y));
}

/// Adds a box of tiles to a command.
[[nodiscard]] inline Request withBox(Request request, engine::Vec2 first, engine::Vec2 last) {
  return request.set("startx", static_cast<int>(first.x))
      .set("starty", static_cast<int>(first.y))
      .set("endx", static_cast<int>(last.x))
      .set("endy", static_cast<int>(last.y));
}
