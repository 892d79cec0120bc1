#include "world/popups/commands/game_world_target_popup.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <vector>

#include "battle/actors/manager/character_manager.h"
#include "data/records/character.h"
#include "data/records/world.h"
#include "data/string_table.h"
#include "engine/render/progress_sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/tilemap/tile_map.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/widget.h"
#include "lobby/guide/guide_manager.h"
#include "net/requests/world/network_world.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/jobs/job_list.h"
#include "registry/consume_type.h"
#include "registry/result_code.h"
#include "registry/world_affect.h"
#include "ui/framework/actions/gauge_actions.h"
#include "ui/framework/events/layer_event_mgr.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/own_guild.h"
#include "world/map/model/world_affect_manager.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_back_street.h"
#include "world/map/objects/world_boss.h"
#include "world/map/objects/world_char.h"
#include "world/map/objects/world_main_fort.h"
#include "world/map/objects/world_monster.h"
#include "world/map/objects/world_resource.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/popups/commands/game_world_boss_popup.h"
#include "world/popups/commands/game_world_ready_fort_popup.h"
#include "world/popups/commands/game_world_target_popup_button.h"
#include "world/popups/tiles/game_world_book_mark.h"

namespace {

constexpr float kPanelY = 25;
/// The room that a title panel keeps from the sides of the screen.
constexpr float kScreenMargin = 8;
/// The ring is moved towards the middle of the screen in this many steps, until its buttons are clear of the HUD.
constexpr int kClearingSteps = 16;
/// A smaller move than this, in frame pixels, is not worth making.
constexpr float kLeastMove = 0.5f;
constexpr float kReconCoolDownSeconds = 10;
constexpr uint8_t kCoolDownOpacity = 180;
/// The research that opens reconnaissance.
constexpr int kReconResearch = 4004;
/// The consumables' tab and kind that hold the item which moves a school.
constexpr int kConsumeTab = 1;
constexpr int kConsumeKindTab = 3;

constexpr std::array<std::string_view, 7> kPanelFiles{"Tile_info_empty",    "Tile_info_player",  "Tile_info_boss",
                                                      "Tile_info_resource", "Tile_info_monster", "Tile_info_player",
                                                      "Tile_info_empty"};
constexpr std::string_view kOwnColour = "31e32d";
constexpr std::string_view kGuildColour = "00ffdd";
constexpr std::string_view kEnemyColour = "ff4343";

bool inTutorial() {
  return BaseLayer::m_LayerState == LobbyView::TutoWorld;
}

/// The lowest edge on the screen of what the node and its shown children draw, or `below` when that is lower.
float lowestEdge(const engine::Node& node, float below) {
  if (!node.contentSize().empty()) below = std::min(below, node.worldBounds().y);
  for (const auto& child : node.children()) {
    if (child->isVisible()) below = lowestEdge(*child, below);
  }
  return below;
}

/// How much longer a length on the screen is than the same length inside the node.
float screenScale(const engine::Node& node) {
  return node.toWorld({1, 0}).x - node.toWorld({0, 0}).x;
}

/// Where the shown widgets that take touches lie on the screen: there a touch goes to them.
void collectTouchAreas(const engine::Node& node, std::vector<engine::Rect>& areas) {
  if (!node.isVisible()) return;
  const auto* widget = dynamic_cast<const engine::Widget*>(&node);
  if (widget && widget->isTouchEnabled() && !node.contentSize().empty()) areas.push_back(node.worldBounds());
  for (const auto& child : node.children()) collectTouchAreas(*child, areas);
}

engine::Rect shifted(const engine::Rect& box, engine::Vec2 shift) {
  return {box.x + shift.x, box.y + shift.y, box.width, box.height};
}

bool within(const engine::Rect& box, const engine::Rect& area) {
  return box.x >= area.x && box.y >= area.y && box.maxX() <= area.maxX() && box.maxY() <= area.maxY();
}

engine::Rect around(std::span<const engine::Rect> boxes) {
  float left = boxes.front().x, bottom = boxes.front().y, right = boxes.front().maxX(), top = boxes.front().maxY();
  for (const engine::Rect& box : boxes) {
    left = std::min(left, box.x);
    bottom = std::min(bottom, box.y);
    right = std::max(right, box.maxX());
    top = std::max(top, box.maxY());
  }
  return {left, bottom, right - left, top - bottom};
}

std::string levelText(int level) {
  return fmt::format("Lv.{}", level);
}

std::string characterName(uint32_t id) {
  const auto* character = CharacterManager::getInstancePtr()->GetData(id);
  return character ? character->name : std::string{};
}

}  // namespace

GameWorldTargetPopup::GameWorldTargetPopup() = default;

GameWorldTargetPopup::~GameWorldTargetPopup() {
  Clear();
}

bool GameWorldTargetPopup::init() {
  for (int count = 1; count <= kLayouts; ++count) {
    engine::Node* layout =
        addCSS(fmt::format("ui/Popup/World_popup/Tile_button_type/button_type_{}.csb", count), SCREEN_RANGE::Center);
    layout->setPositionY(kPanelY);
    layouts_[static_cast<size_t>(count - 1)] = layout;
  }
  for (size_t panel = 0; panel < kPanels; ++panel) {
    engine::Node* node = addCSS(fmt::format("ui/Popup/World_popup/Tile_info_type/{}.csb", kPanelFiles[panel]));
    node->setPositionY(kPanelY);
    panels_[panel] = node;
  }
  return true;
}

void GameWorldTargetPopup::UiEvent() {
  onEvent(EventId::ReconCoolDownStarted, &GameWorldTargetPopup::onReconCoolDown);
}

void GameWorldTargetPopup::Start() {
  MakeCommandButton();
}

void GameWorldTargetPopup::MakeCommandButton() {
  for (int number = 0; number < kRingCommandCount; ++number) {
    const auto command = static_cast<RingCommand>(number);
    engine::Ref<GameWorldTargetPopupButton> button = CreateUI<GameWorldTargetPopupButton>(ownerLayer());
    if (!button) continue;
    static_cast<CGameUI&>(*button).Start();
    const RingCommandLook& look = lookOf(command);
    changeSpriteFrame(look.picture, button->get<engine::Sprite>("img"));
    button->setText("text", localText(look.title));
    button->setCommand([this, command] { run(command); }, [this](bool visible) { setVisible(visible); });
    buttons_[static_cast<size_t>(number)] = button;
  }
  auto* recon = button(RingCommand::Recon);
  if (!recon) return;
  auto overlay = engine::make<engine::ProgressSprite>(
      engine::SpriteFrameCache::instance().picture("ui_ring_button_black.png"), engine::ProgressSprite::Type::Radial);
  overlay->setReversed(true);
  overlay->setOpacity(kCoolDownOpacity);
  overlay->setPercentage(0);
  if (engine::Node* base = recon->base()) overlay->setPosition(base->position());
  recon->addChild(overlay, 1);
  coolDown_ = overlay.get();
}

GameWorldTargetPopupButton* GameWorldTargetPopup::button(RingCommand command) const {
  return buttons_[static_cast<size_t>(command)].get();
}

void GameWorldTargetPopup::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (!visible) guideManager().checkProcess();
}

void GameWorldTargetPopup::Clear() {
  for (auto& button : buttons_) {
    if (button) button->removeFromParent();
    button = nullptr;
  }
  coolDown_ = nullptr;
}

void GameWorldTargetPopup::SetTileMap(GameWorldTileMap* map) {
  map_ = map;
}

void GameWorldTargetPopup::SetGuideSelectButton(int command) {
  if (command < 0 || command >= kRingCommandCount) return;
  auto* target = button(static_cast<RingCommand>(command));
  if (target && ownerLayer()) ownerLayer()->AttachGuideEffect(target->base());
}

// Opening

void GameWorldTargetPopup::SetWorldTilePos(engine::Vec2 tile) {
  open(tile, true);
}

void GameWorldTargetPopup::SetOtherWorldTilePos(engine::Vec2 tile) {
  open(tile, false);
}

WorldObject* GameWorldTargetPopup::objectHere() const {
  WorldObject* object = NWorldObjMgr::getInstancePtr()->FindWorldObject(tile_);
  if (ownWorld_ || (object && object->GetObjectType() == WorldObjectType::Fort)) return object;
  return NOtherWorldObjMgr::getInstancePtr()->FindWorldObject(tile_);
}

void GameWorldTargetPopup::open(engine::Vec2 tile, bool ownWorld) {
  tile_ = tile;
  ownWorld_ = ownWorld;
  targetUser_ = 0;
  title_.clear();
  recipient_.clear();
  type_ = RingType::Empty;
  setVisible(true);
  for (engine::Node* node : layouts_) node->setVisible(false);
  for (engine::Node* node : panels_) node->setVisible(false);
  WorldObject* object = objectHere();
  if (!MakePopup(object)) return;
  MakeButton();
}

bool GameWorldTargetPopup::MakePopup(WorldObject* object) {
  if (!object) {
    if (!map_) {
      setVisible(false);
      return false;
    }
    type_ = map_->LayerTileType(tile_) == 1 ? RingType::EmptyNoMove : RingType::Empty;
    title_ = localText(type_ == RingType::Empty ? "STRING_TILE_EMPTY" : "STRING_TILE_DONT_MOVE");
    setText("text_tile_name", title_, showPanel(Panel::Empty));
    return true;
  }
  if (object->GetObjectType() == WorldObjectType::March) return true;
  if (!ownWorld_) {
    MakeOtherPopup(object);
    return true;
  }

  using enum RingType;
  const bool guild = own_guild::exists();
  switch (object->GetObjectType()) {
    case WorldObjectType::School: {
      const CAvataData& avatar = static_cast<const WorldChar&>(*object).data();
      type_ = avatar.userId == ownAvata().userId         ? OwnSchool
              : !guild                                   ? SchoolWithoutGuild
              : avatar.guildName == ownAvata().guildName ? GuildSchool
                                                         : EnemySchool;
      break;
    }
    case WorldObjectType::Boss: type_ = guild ? Boss : BossWithoutGuild; break;
    case WorldObjectType::Resource: {
      const UserId gatherer = static_cast<const WorldResource&>(*object).gathering.userId;
      type_ = gatherer == 0                    ? FreeField
              : gatherer == ownAvata().userId  ? OwnField
              : own_guild::hasMember(gatherer) ? GuildField
                                               : EnemyField;
      break;
    }
    case WorldObjectType::Monster: type_ = Monster; break;
    case WorldObjectType::Fort: {
      const CFortData& fort = static_cast<const WorldMainFort&>(*object).data();
      type_ = !guild ? FortWithoutGuild : fort.guildName == ownAvata().guildName ? OwnGuildFort : EnemyFort;
      break;
    }
    case WorldObjectType::BackStreet: type_ = guild ? Alley : AlleyWithoutGuild; break;
    default: break;
  }
  showObject(*object, true);
  return true;
}

void GameWorldTargetPopup::MakeOtherPopup(WorldObject* object) {
  type_ = RingType::OtherWorld;
  showObject(*object, false);
}

void GameWorldTargetPopup::MakeButton() {
  const auto commands = ringButtons(type_);
  if (commands.empty() || commands.size() > layouts_.size()) return;
  engine::Node* layout = layouts_[commands.size() - 1];
  layout->setVisible(true);
  for (size_t place = 0; place < commands.size(); ++place) {
    engine::Node* node = get(fmt::format("node_button_{}", place + 1), layout);
    GameWorldTargetPopupButton* button = this->button(commands[place]);
    if (!node || !button) continue;
    const engine::Ref<GameWorldTargetPopupButton> keep{button};
    button->detach();
    for (const engine::Ref<engine::Node>& child : std::vector{node->children()}) child->detach();
    node->addChild(keep);
  }
}

void GameWorldTargetPopup::setPosition(engine::Vec2 position) {
  CGameUI::setPosition(position);
  keepButtonsTappable();
  keepPanelInView();
}

std::vector<engine::Rect> GameWorldTargetPopup::buttonAreas() const {
  std::vector<engine::Rect> areas;
  for (const RingCommand command : ringButtons(type_)) {
    const GameWorldTargetPopupButton* shown = button(command);
    if (!shown || !shown->isVisibleInTree()) continue;
    std::vector<engine::Rect> parts;
    if (engine::Node* base = shown->base()) parts.push_back(base->worldBounds());
    if (engine::Node* title = shown->findByName("text"); title && !title->contentSize().empty()) {
      parts.push_back(title->worldBounds());
    }
    if (!parts.empty()) areas.push_back(around(parts));
  }
  return areas;
}

void GameWorldTargetPopup::keepButtonsTappable() {
  auto* lobby = dynamic_cast<LobbyLayer*>(ownerLayer());
  if (!lobby || !isVisible() || !parent()) return;
  const std::vector<engine::Rect> buttons = buttonAreas();
  if (buttons.empty()) return;
  const engine::Size frame = engine::Director::instance().frameSize();
  float top = frame.height;
  std::vector<engine::Rect> covered;
  if (CGameUI* bar = lobby->topBar(); bar && bar->isVisibleInTree()) {
    top = lowestEdge(*bar, top);
    collectTouchAreas(*bar, covered);
  }
  if (CGameUI* hud = lobby->GetLobbyHudUI(); hud && hud->isVisibleInTree()) collectTouchAreas(*hud, covered);
  const engine::Rect screen{kScreenMargin, kScreenMargin, frame.width - 2 * kScreenMargin, top - 2 * kScreenMargin};
  const auto clear = [&](engine::Vec2 shift) {
    return std::ranges::all_of(buttons, [&](const engine::Rect& box) {
      const engine::Rect moved = shifted(box, shift);
      return within(moved, screen) &&
             std::ranges::none_of(covered, [&](const engine::Rect& hud) { return !moved.intersection(hud).empty(); });
    });
  };
  const engine::Vec2 toMiddle = screen.center() - around(buttons).center();
  engine::Vec2 shift = toMiddle;
  for (int step = 0; step <= kClearingSteps; ++step) {
    const engine::Vec2 tried = toMiddle * (static_cast<float>(step) / kClearingSteps);
    if (clear(tried)) {
      shift = tried;
      break;
    }
  }
  if (shift.length() < kLeastMove) return;
  const engine::Vec2 before = toWorld({});
  if (engine::Node* ground = map_ ? map_->map() : nullptr; ground && ground->parent()) {
    map_->setMapPosition(ground->position() + shift * (1 / screenScale(*ground->parent())));
  }
  const engine::Vec2 left = shift - (toWorld({}) - before);
  if (left.length() >= kLeastMove) CGameUI::setPosition(position() + left * (1 / screenScale(*parent())));
}

void GameWorldTargetPopup::keepPanelInView() {
  const engine::Size screen = engine::Director::instance().frameSize();
  float top = screen.height;
  auto* lobby = dynamic_cast<LobbyLayer*>(ownerLayer());
  if (CGameUI* bar = lobby ? lobby->topBar() : nullptr; bar && bar->isVisibleInTree()) top = lowestEdge(*bar, top);
  const float scale = toWorld({1, 0}).x - toWorld({0, 0}).x;
  if (scale <= 0) return;
  for (engine::Node* panel : panels_) {
    if (!panel) continue;  // not built yet
    panel->setPosition({0, kPanelY});
    if (!panel->isVisible() || panel->children().empty()) continue;
    const engine::Rect box = panel->children().front()->worldBounds();
    engine::Vec2 shift{};
    if (box.maxY() > top) shift.y = 2 * (toWorld({0, 0}).y - box.center().y);  // the same height below the ring
    if (box.x < kScreenMargin) {
      shift.x = kScreenMargin - box.x;
    } else if (box.maxX() > screen.width - kScreenMargin) {
      shift.x = screen.width - kScreenMargin - box.maxX();
    }
    panel->setPosition(engine::Vec2{0, kPanelY} + shift * (1 / scale));
  }
}

engine::Node* GameWorldTargetPopup::showPanel(Panel panel) {
  engine::Node* node = panels_[static_cast<size_t>(panel)];
  node->setVisible(true);
  setTextPos("num_pos", tile_, false, node);
  return node;
}

void GameWorldTargetPopup::showObject(const WorldObject& object, bool ownWorld) {
  const std::string_view otherColour = kEnemyColour;
  switch (object.GetObjectType()) {
    case WorldObjectType::School: {
      engine::Node* panel = showPanel(Panel::Player);
      const CAvataData& avatar = static_cast<const WorldChar&>(object).data();
      title_ = recipient_ = avatar.name;
      targetUser_ = avatar.userId;
      setText("text_player_name", avatar.name, panel);
      setTextColor("text_player_name",
                   !ownWorld                        ? otherColour
                   : type_ == RingType::OwnSchool   ? kOwnColour
                   : type_ == RingType::GuildSchool ? kGuildColour
                                                    : kEnemyColour,
                   panel);
      setText("text_guild_name", avatar.guildName, panel);
      setText("num_player_level", levelText(avatar.level), panel);
      break;
    }
    case WorldObjectType::Boss: {
      engine::Node* panel = showPanel(Panel::Boss);
      const CBossData& boss = static_cast<const WorldBoss&>(object).data();
      const std::string name = characterName(boss.bossId);
      title_ = fmt::format("{} {}", name, levelText(boss.level));
      setText("text_boss_name", name, panel);
      if (!ownWorld) setTextColor("text_boss_name", otherColour, panel);
      setText("num_boss_level", levelText(boss.level), panel);
      if (auto* hp = get<engine::LoadingBar>("progress_hp", panel)) {
        hp->setPercent(static_cast<float>(boss.hp) / CBossData::kFullHp * 100);
      }
      break;
    }
    case WorldObjectType::Resource: {
      engine::Node* panel = showPanel(Panel::Resource);
      const auto& field = static_cast<const WorldResource&>(object);
      const DataCollectResource* row = field.row();
      const std::string name = row ? row->resourceName : std::string{};
      title_ = fmt::format("{} {}", name, levelText(field.data().level));
      recipient_ = field.gathering.userId != 0 ? field.gathering.name : title_;
      setText("text_resource_name", name, panel);
      if (!ownWorld) setTextColor("text_resource_name", otherColour, panel);
      setText("num_resource_level", levelText(field.data().level), panel);
      setTextMoney("num_resource", field.GetReserve(), panel);
      break;
    }
    case WorldObjectType::Monster: {
      engine::Node* panel = showPanel(Panel::Monster);
      const CMonsterData& monster = static_cast<const WorldMonster&>(object).data();
      const std::string name = characterName(monster.monsterId);
      title_ = fmt::format("{} {}", name, levelText(monster.level));
      setText("text_monster_name", name, panel);
      if (!ownWorld) setTextColor("text_monster_name", otherColour, panel);
      setText("num_monster_level", levelText(monster.level), panel);
      break;
    }
    case WorldObjectType::Fort: {
      const auto& fort = static_cast<const WorldMainFort&>(object);
      tile_ = {fort.row().areaCenter.x, fort.row().areaCenter.y};
      engine::Node* panel = showPanel(Panel::Fort);
      title_ = fort.row().occupationName;
      setText("text_player_name", title_, panel);
      setTextColor("text_player_name", ownWorld && type_ == RingType::OwnGuildFort ? kOwnColour : kEnemyColour, panel);
      const std::string& guild = fort.data().guildName;
      setText("text_guild_name", guild.empty() ? std::string{} : fmt::format("[{}]", guild), panel);
      setNodeVisible("num_player_level", false, panel);
      break;
    }
    case WorldObjectType::BackStreet: {
      title_ = localText("STRING_TILE_BACK_STREET");
      setText("text_tile_name", title_, showPanel(Panel::Alley));
      break;
    }
    default: break;
  }
}

void GameWorldTargetPopup::onReconCoolDown() {
  if (!coolDown_) return;
  coolDown_->stopAllActions();
  coolDown_->runAction(TimerCoolDown::create(kReconCoolDownSeconds));
}

// Commands

void GameWorldTargetPopup::run(RingCommand command) {
  if (lookOf(command).refusedInTutorial && inTutorial()) {
    return LayerEventMgr::RunErrorMsg(ResultCode::NotEnableTutorial);
  }
  using enum RingCommand;
  switch (command) {
    case BookMark: return Command_Button_Book_Mark();
    case ChatPos: return Command_Button_Chat_Pos();
    case Move: return Command_Button_Move();
    case GotoLobby: return Command_Button_Goto_Lobby();
    case Profile: return Command_Button_Profile();
    case Post: return Command_Button_Post();
    case RssSurport: return Command_Button_Rss_Surport();
    case Attack: return Command_Button_Attack();
    case GetherAttack: return Command_Button_Gether_Attack();
    case Recon: return Command_Button_Recon();
    case Collect: return Command_Button_Collect();
    case Return: return Command_Button_Return();
    case FortInfo: return Command_Button_FortInfo();
  }
}

void GameWorldTargetPopup::Command_Button_Book_Mark() {
  if (!ownerLayer()) return;
  auto* save = dynamic_cast<GameWorldBookMarkSave*>(ownerLayer()->GetPopupUI(PopupId::WorldBookMarkSave));
  if (!save) return;
  save->setVisible(true);
  save->SetTilePos(tile_);
  save->SetTextFieldName(title_);
}

void GameWorldTargetPopup::Command_Button_Chat_Pos() {
  auto* lobby = dynamic_cast<LobbyLayer*>(ownerLayer());
  if (!lobby) return;
  const auto x = static_cast<int>(tile_.x);
  const auto y = static_cast<int>(tile_.y);
  const std::string link = fmt::format("{},{}<br>[x : {}, y : {}] {}", x, y, x, y, title_);
  lobby->ALLHideUI();
  lobby->GetChatPopupUI(link);
}

void GameWorldTargetPopup::Command_Button_Move() {
  if (!GlobalGameEventMgr::getInstancePtr()->list(JobKind::March)->empty()) {
    return LayerEventMgr::RunErrorMsg(ResultCode::CantUseToOnMove);
  }
  if (!WorldMoveItemCheck() || !ownerLayer()) return;
  ownerLayer()->SetMsgPopup(MessageId::AskMoveSchool, {this, &GameWorldTargetPopup::onWorldMove});
}

bool GameWorldTargetPopup::WorldMoveItemCheck() {
  if (ItemManager::getInstancePtr()->consumeBag().IsUseConsumeItemType(ConsumeType::AvataReposition)) return true;
  if (ownerLayer()) ownerLayer()->SetMsgPopup(MessageId::NoMoveItem, {this, &GameWorldTargetPopup::onGotoBag});
  return false;
}

void GameWorldTargetPopup::onWorldMove() {
  NNetworkWorld::World_Avata_RePosition_Send(tile_);
  setVisible(false);
}

void GameWorldTargetPopup::onGotoBag() {
  if (!ownerLayer()) return;
  ownerLayer()->GetPopupUI(PopupId::Consume, false, false);
  LayerEventMgr::RunLayerEvent(EventId::SelectConsumeTab, kConsumeTab, kConsumeKindTab);
}

void GameWorldTargetPopup::Command_Button_Goto_Lobby() {
  if (ownerLayer()) ownerLayer()->ChangeLobbyLayerUI(LobbyView::School, true);
}

void GameWorldTargetPopup::Command_Button_Profile() {
  if (ownerLayer()) ownerLayer()->ShowLayerPopupUI(PopupId::PlayerInfo);
  // TODO(management): GamePlayerInfoPopup::SetAvataTab(0) on the popup just shown
}

void GameWorldTargetPopup::Command_Button_Post() {
  if (ownerLayer()) ownerLayer()->GetPopupUI(PopupId::PostSend);
  // TODO(mail): GamePostSendPopup::sendNickName(recipient_) on the popup just shown
}

void GameWorldTargetPopup::Command_Button_Rss_Surport() {
  if (!ownerLayer() || !ownerLayer()->GetNpcPopupUI(PopupId::SchoolTransport, false)) return;
  LayerEventMgr::RunLayerEvent(EventId::SetTransportTarget, targetUser_);
}

void GameWorldTargetPopup::Command_Button_Attack() {
  WorldObject* object = objectHere();
  if (!object || !ownerLayer()) return;
  switch (object->GetObjectType()) {
    case WorldObjectType::School:
    case WorldObjectType::Resource: ownerLayer()->GetWorldPopupUI(PopupId::WorldReady, tile_, true); break;
    case WorldObjectType::Boss: BossAttack(); break;
    case WorldObjectType::Monster: ownerLayer()->GetWorldPopupUI(PopupId::WorldMonster, tile_, true); break;
    case WorldObjectType::Fort: openFortReady(false); break;
    default: break;
  }
}

void GameWorldTargetPopup::Command_Button_Gether_Attack() {
  WorldObject* object = objectHere();
  if (!object || !ownerLayer()) return;
  if (object->GetObjectType() == WorldObjectType::Fort) return openFortReady(true);
  ownerLayer()->GetWorldPopupUI(PopupId::WorldGathering, tile_, true);
}

void GameWorldTargetPopup::openFortReady(bool muster) {
  auto* popup =
      dynamic_cast<GameWorldReadyFortPopup*>(ownerLayer()->GetWorldPopupUI(PopupId::WorldFortReady, tile_, true));
  if (popup && popup->isVisible()) popup->SetUI(muster);
}

void GameWorldTargetPopup::BossAttack() {
  const auto* boss = NWorldObjMgr::getInstancePtr()->find<WorldBoss>(tile_);
  if (!boss) return;
  if (worldBonus(WorldAffectType::RaidAtkEnableLevel) < static_cast<float>(boss->data().level)) {
    return ownerLayer()->AskLearnResearch(MessageId::AskResearchRaid, GameWorldBossPopup::kRaidResearch);
  }
  ownerLayer()->GetWorldPopupUI(PopupId::WorldBoss, tile_, true);
}

void GameWorldTargetPopup::Command_Button_Recon() {
  if (!ownerLayer()) return;
  if (worldBonus(WorldAffectType::ReconInfoLevel) == 0) {
    return ownerLayer()->AskLearnResearch(MessageId::AskResearchRecon, kReconResearch);
  }
  if (coolDown_ && coolDown_->runningActionCount() > 0) {
    ownerLayer()->SetMsgPopup(MessageId::ReconCoolingDown);
    return;
  }
  ownerLayer()->GetWorldPopupUI(PopupId::WorldRecon, tile_, true);
}

void GameWorldTargetPopup::Command_Button_Collect() {
  if (ownerLayer()) ownerLayer()->GetWorldPopupUI(PopupId::WorldReady, tile_, true);
}

void GameWorldTargetPopup::Command_Button_Return() {
  if (const auto* field = NWorldObjMgr::getInstancePtr()->find<WorldResource>(tile_)) {
    NNetworkWorld::World_Collect_Cancel_Send(field->gathering.marchId);
  }
}

void GameWorldTargetPopup::Command_Button_FortInfo() {
  if (ownerLayer()) ownerLayer()->GetWorldPopupUI(PopupId::WorldFortInfo, tile_, true);
}
