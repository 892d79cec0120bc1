#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/tilemap/tile_map.h"
#include "registry/event_id.h"
#include "support/json.h"
#include "support/screen_driver.h"
#include "world/map/model/world_obj_mgr.h"

/// The starter content and a bare map with its two layers, looking at the player's school. There is no server.
class WorldFixture : public testing::Test {
 protected:
  static constexpr UserId kPlayer = 7;
  static constexpr engine::Vec2 kHome{10, 20};

  WorldFixture();
  ~WorldFixture() override { world.ClearAllObject(); }

  /// User 5 is a member too.
  static void joinGuild(const std::string& name);
  void lookAt(engine::Vec2 tile, float zoom = 0.85f);
  void layOut() { world.LayerUpdate(*map, layers); }
  [[nodiscard]] engine::Vec2 at(engine::Vec2 tile) const { return tilePosition(*map, tile); }

  /// Runs a frame, and gives the first value of each event of that id since the last call; 0 for one without values.
  std::vector<int> heard(EventId id);
  [[nodiscard]] static std::string animationOf(const WorldObject* object);
  /// The names of the effects on it.
  [[nodiscard]] static std::vector<std::string> effectsOn(const WorldObject* object);

  ScreenDriver driver;
  NWorldObjMgr& world = *NWorldObjMgr::getInstancePtr();
  engine::TileMap* map = nullptr;
  WorldLayers layers;

 private:
  std::map<EventId, std::vector<int>> heard_;
};
