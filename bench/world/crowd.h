#pragma once

#include <fmt/format.h>

#include "engine/scene/geometry.h"
#include "support/json.h"
#include "world/map/model/world_obj_mgr.h"

/// The 199 objects of a busy view: schools, monsters and fields on every tile of a block ten tiles wide that starts at
/// `corner`, and fifty marches that leave from `start(id)` and end at `target`.
template <typename Start>
void crowdWorld(NWorldObjMgr& world, engine::Vec2 corner, engine::Vec2 target, Start start) {
  constexpr int kObjects = 199;
  constexpr int kMarches = 50;
  for (int index = 0; index < kObjects; ++index) {
    const std::string tile = fmt::format("{}, {}", corner.x + index % 10, corner.y + index / 10);
    switch (index % 3) {
      case 0:
        world.LoadWorldAvata(json(fmt::format(R"([{}, {}, 0, "Rival", 9, 0, [], {}, "Owls", {}])", index + 2, tile,
                                              10101 + index % 16 * 100, -(index % 2))));
        break;
      case 1: world.LoadWorldMonster(json(fmt::format("[{}, {}, 3]", tile, 300001 + index % 6))); break;
      default: world.LoadWorldRss(json(fmt::format("[{}, 2, 201, 1, 1000]", tile))); break;
    }
  }
  for (int id = 1; id <= kMarches; ++id) {
    const engine::Vec2 from = start(id);
    world.LoadWorldMoveArrow(
        json(fmt::format("[{}, 2, 1, 0, {}, {}, {}, {}, 9000, 9000]", id, from.x, from.y, target.x, target.y)));
  }
}
