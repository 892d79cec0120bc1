#include "lobby/hud/game_hud_map_ui.h"

#include <algorithm>

#include "common/game_share.h"
#include "data/normal_data_mgr.h"
#include "data/records/world.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "net/connection/net_user_info.h"
#include "net/requests/guild/network_community.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/world_records.h"
#include "world/map/screen/game_world_map.h"

using namespace engine;

namespace {

constexpr Size kPictureSize = kDesignSize;
constexpr Vec2 kUnitsPerTile{2.5f, 0.703125f};

// The forts lie between the first two, as schools crowd around them.
constexpr int kIconZOrder = -1;
constexpr int kPictureZOrder = -3;
constexpr int kTouchAreaZOrder = -3;

constexpr struct {
  std::string_view button;
  std::string_view notice;
  std::string_view picture;
} kPages[] = {
    {"button_worldmap", "notice_worldmap", "world_map.png"},
    {"button_graph", "notice_graph", "world_map_graph.png"},
};

constexpr std::pair<std::string_view, int> crOccupationBtn[] = {
    {"button_east_school", 101},  {"button_west_school", 201},   {"button_south_school", 301},
    {"button_north_school", 401}, {"button_center_school", 501},
};

/// Where a tile lies, from the middle of the picture.
Vec2 pointOf(Vec2 tile) {
  const Vec2 middle = kPictureSize.center();
  return {tile.x * kUnitsPerTile.x - middle.x, middle.y - tile.y * kUnitsPerTile.y};
}

void goTo(Vec2 tile) {
  LayerEventMgr::RunLayerEvent(EventId::GoToWorldLink, tile, false);
}

}  // namespace

bool GameHudMapUI::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Public/HUD/hud_world_worldmap.csb");
  pictureHolder_ = get("node_img");
  for (std::size_t index = 0; index < pages_.size(); ++index) {
    const auto& [button, notice, picture] = kPages[index];
    tabs_[index] = addBtnFunc(button, &GameHudMapUI::onTab);
    pages_[index] = {get<Text>(notice), setAddNodeSprite(picture, pictureHolder_, false)};
    pages_[index].picture->setZOrder(kPictureZOrder);
  }
  for (const auto& [name, fortId] : crOccupationBtn) addFortButton(name, fortId);
  // A wide screen sees the city from side to side: the map grows to its width, and its top and bottom rows lie under
  // the bars. The forts and the markers grow with it.
  pictureHolder_->setScale(1 / std::min(1.f, CGameShare::getInstancePtr()->GetLayerUIScale()));
  return true;
}

void GameHudMapUI::addFortButton(std::string_view name, int fortId) {
  const auto* fort = gameTables().probe<DataOccupation>(fortId);
  Node* button = setNodeVisible(name, fort != nullptr);
  if (!fort) return;
  const Vec2 tile{fort->areaCenter.x, fort->areaCenter.y};
  addBtnFunc(name, [tile] { goTo(tile); });
  button->setPosition(pointOf(tile));
  setText("text_name", fort->occupationName, button);
}

void GameHudMapUI::UiEvent() {
  onEvent(EventId::GuildPositionsLoaded, &GameHudMapUI::SetPosUpdate);
}

void GameHudMapUI::Start() {
  // It reaches past the picture, to keep the touches of a wide screen from the HUD behind.
  auto* area = add<Widget>(kPictureSize * 2);
  area->setZOrder(kTouchAreaZOrder);
  area->setTouchEnabled(true);
  area->setTouchCallback(std::bind_front(&GameHudMapUI::onTouchWorld, this));
}

void GameHudMapUI::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  LobbyLayer& lobby = *LobbyLayer::of(*this);
  if (!visible) {
    lobby.initHudTop();
    removeIcons();
    return;
  }
  lobby.AttachHudTop(this, 0);
  onTab(tabs_[toIndex(Tab::Map)]);
  SetPosUpdate();
  NNetworkCommunity::getInstancePtr()->Guild_World_Map_Info_Send();
}

void GameHudMapUI::onTab(Widget* button) {
  SetState(toEnum<Tab>(ButtonTabEnableTextOn(button, tabs_, "text", "text_off")));
}

void GameHudMapUI::SetState(Tab tab) {
  tab_ = tab;
  for (std::size_t index = 0; index < pages_.size(); ++index) {
    pages_[index].notice->setVisible(index == toIndex(tab));
    pages_[index].picture->setVisible(index == toIndex(tab));
  }
}

void GameHudMapUI::onTouchWorld(Widget* area, TouchPhase phase) {
  if (phase != TouchPhase::Ended || tab_ != Tab::Map) return;
  const Vec2 point = pictureHolder_->toLocal(area->touchBeganPosition()) + kPictureSize.center();
  if (point.x < 0 || point.x > kPictureSize.width || point.y < 0 || point.y > kPictureSize.height) return;
  goTo({std::trunc(point.x / kUnitsPerTile.x), std::trunc((kPictureSize.height - point.y) / kUnitsPerTile.y)});
  ownerLayer()->BackClinkUI();
}

void GameHudMapUI::SetPosUpdate() {
  removeIcons();
  const int viewed = GameWorldMap::m_cnSelectServer;
  if (viewed != userInfo().serverId && viewed != sNetUserInfo::kNoServer) return;
  NNetworkCommunity& community = *NNetworkCommunity::getInstancePtr();
  const CAvataData& own = ownAvata();
  if (community.guildInfo().strGuildName.empty()) return AddSprite("worldmap_icon_me.png", own.tile);

  for (const sGuildPosInfo& ally : community.m_listGuildPos) {
    if (ally.nUid == own.userId) continue;
    const bool leads = ally.nGrade == GuildGrade::Master;
    AddSprite(leads ? "worldmap_icon_leader_ally.png" : "worldmap_icon_ally.png", {ally.fPosX, ally.fPosY});
  }
  if (const Guild_Member* member = community.GetMyGuildMemberInfo()) {
    const bool leads = member->nGrade == GuildGrade::Master;
    AddSprite(leads ? "worldmap_icon_leader_me.png" : "worldmap_icon_me.png", own.tile);
  }
}

void GameHudMapUI::AddSprite(std::string_view picture, Vec2 tile) {
  Sprite* icon = setAddNodeSpriteFrame(picture, pictureHolder_, false);
  icon->setZOrder(kIconZOrder);
  icon->setPosition(pointOf(tile) + Vec2{0, icon->contentSize().height / 4});
  icons_.push_back(icon);
}

void GameHudMapUI::removeIcons() {
  for (Sprite* icon : std::exchange(icons_, {})) icon->removeFromParent();
}
