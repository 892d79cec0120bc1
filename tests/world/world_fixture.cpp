/*
 * Builds the scene that world map tests share: the starter content, the player's school, and a
 * bare map with a layer for objects below one for overlays. It also listens to a fixed set of
 * world events and notes their first values by id. Tests put objects in the world, have layOut
 * update the layers, and then read events, animations and effects through the helpers.
 */
#include "world_fixture.h"

#include "engine/render/color_layer.h"
#include "engine/scene/director.h"
#include "events/layer_event_mgr.h"
#include "net/requests/guild/network_community.h"
#include "player/game_db_mgr.h"
#include "world/map/objects/parts_skeleton_animation.h"
#include "world/map/objects/world_object.h"
#include "world/map/objects/world_object_layer.h"

WorldFixture::WorldFixture() {
  NGameDbMgr::getInstancePtr()->LoadData();
  world.Init();
  ownAvata() = {.userId = kPlayer, .characterId = 10101, .tile = kHome, .name = "Corvane High"};

  driver.add<engine::ColorLayer>(engine::Color::rgb(0xb4bcc4), engine::Size{1280, 720});
  map = driver.add<engine::TileMap>(engine::TileMapData{.grid = {512, 1024, {256, 128}}}, "");
  layers = {map->add<WorldObjectLayer>(), map->add<engine::Node>()};
  layers.objects->setZOrder(4);
  layers.overlay->setZOrder(5);
  lookAt(kHome);

  for (const EventId id : {EventId::WorldObjectsChanged, EventId::MarchSelected, EventId::MarchSpedUp,
                           EventId::SelectedMarchArrived, EventId::ArrivalsChanged, EventId::ArrivalWarning}) {
    const auto note = [this, id](std::optional<int> value) { heard_[id].push_back(value.value_or(0)); };
    LayerEventMgr::AddLayerEventFun(map, id, eventHandler(note));
  }
}

void WorldFixture::joinGuild(const std::string& name) {
  Guild_Info& guild = NNetworkCommunity::getInstancePtr()->guildInfo();
  guild.nGuildUid = 1;
  guild.strGuildName = ownAvata().guildName = name;
  guild.nMark = {1, 2, 999};
  guild.AddGuildMember(5, "Mate", 1);
}

void WorldFixture::lookAt(engine::Vec2 tile, float zoom) {
  map->setAnchor({});
  map->setScale(zoom);
  // With the anchor at zero, a point p of the map shows at position + p * zoom. For p = 1000, a
  // zoom of 0.5 and a centre of 640 the position is 140, and 140 + 500 is 640 again.
  map->setPosition(engine::Director::instance().frameSize().center() - at(tile) * zoom);
  world.SetWorldPos(tile);
}

std::vector<int> WorldFixture::heard(EventId id) {
  driver.step();
  // The frame comes first so that events raised just before are included; the exchange leaves an
  // empty list for the next call.
  return std::exchange(heard_[id], {});
}

std::string WorldFixture::animationOf(const WorldObject* object) {
  const auto entry = object && object->skeleton() ? object->skeleton()->current() : std::nullopt;
  return entry ? entry->name() : "";
}

std::vector<std::string> WorldFixture::effectsOn(const WorldObject* object) {
  std::vector<std::string> names;
  // Needs an object with a skeleton, whose children are all skeleton nodes with a current
  // animation; the cast throws for another kind of node.
  for (const engine::Node* child : object->skeleton()->children()) {
    names.push_back(dynamic_cast<const engine::SkeletonNode&>(*child).current()->name());
  }
  return names;
}
