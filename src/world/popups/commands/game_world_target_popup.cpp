/*
 * Opens the ring on a tile: it looks up the object there, derives a RingType from what it is and
 * who holds it, shows the matching panel and hangs that type's buttons in the layout with as many
 * places. Layouts and panels are loaded in init and buttons made in Start, and every opening
 * reuses them, so open has to hide and reset what the last one left. The type, title, recipient,
 * user and tile kept here are what the button commands read later. Hiding goes through setVisible,
 * which also gives back the labels that the ring hid.
 */
#include "world/popups/commands/game_world_target_popup.h"

#include <fmt/format.h>

#include <vector>

#include "battle/actors/manager/character_manager.h"
#include "data/records/character.h"
#include "data/records/world.h"
#include "data/string_table.h"
#include "engine/render/progress_sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/widgets/loading_bar.h"
#include "lobby/model/guide_manager.h"
#include "player/rewards/game_reward.h"
#include "ui/framework/actions/gauge_actions.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/presentation/fit_picture.h"
#include "world/map/model/own_guild.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_boss.h"
#include "world/map/objects/world_char.h"
#include "world/map/objects/world_main_fort.h"
#include "world/map/objects/world_monster.h"
#include "world/map/objects/world_resource.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/popups/commands/game_world_target_popup_button.h"

namespace {

// This is how long the sweep over the recon button runs, and so also how long Command_Button_Recon
// refuses, since that tests whether the sweep's action is still running.
constexpr float kReconCoolDownSeconds = 10;
constexpr uint8_t kCoolDownOpacity = 180;

// Indexed by the value of Panel, so the order must match that enum. Player and Fort (1 and 5) load
// the same file, as do Empty and Alley (0 and 6), but each gets a node of its own, so what
// showFort hides stays visible on the player's panel.
constexpr std::array<std::string_view, 7> kPanelFiles{"Tile_info_empty",    "Tile_info_player",  "Tile_info_boss",
                                                      "Tile_info_resource", "Tile_info_monster", "Tile_info_player",
                                                      "Tile_info_empty"};
constexpr std::string_view kOwnColour = "31e32d";
constexpr std::string_view kGuildColour = "00ffdd";
constexpr std::string_view kEnemyColour = "ff4343";
/// What stands on another server's map is named in this colour, whoever it belongs to.
constexpr std::string_view kOtherWorldColour = kEnemyColour;

std::string levelText(int level) {
  return fmt::format("Lv.{}", level);
}

// An id without a record gives an empty name instead of failing; a title built from it then reads
// " Lv.3".
std::string characterName(uint32_t id) {
  const auto* character = CharacterManager::getInstancePtr()->GetData(id);
  return character ? character->name : std::string{};
}

}  // namespace

GameWorldTargetPopup::GameWorldTargetPopup() = default;

// The buttons' callbacks capture this ring, so the buttons leave the tree before it is gone.
GameWorldTargetPopup::~GameWorldTargetPopup() {
  removeButtons();
}

bool GameWorldTargetPopup::init() {
  // The count starts at 1 because it is part of the file name, while the layout with n places is
  // stored at n - 1. MakeButton picks by the same rule.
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
  // The sweep starts on this event and not on the tap: Command_Button_Recon only reads whether it
  // is running.
  onEvent(EventId::ReconCoolDownStarted, &GameWorldTargetPopup::onReconCoolDown);
}

void GameWorldTargetPopup::Start() {
  MakeCommandButton();
}

// Makes one button for each command, once. The buttons belong to no layout yet; MakeButton hangs
// them up on each opening.
void GameWorldTargetPopup::MakeCommandButton() {
  for (int number = 0; number < kRingCommandCount; ++number) {
    const auto command = static_cast<RingCommand>(number);
    engine::Ref<GameWorldTargetPopupButton> button = CreateUI<GameWorldTargetPopupButton>(ownerLayer());
    // The slot stays null when a button can't be made, which is why those who call button() check
    // its result.
    if (!button) continue;
    static_cast<CGameUI&>(*button).Start();
    const RingCommandLook& look = lookOf(command);
    changeSpriteFrame(look.picture, button->get<engine::Sprite>("img"));
    button->setText("text", localText(look.title));
    // The button calls the second function with false after the command. Passing setVisible here
    // makes a tap close the ring the same way as any other hiding, with the labels restored and
    // the guide told.
    button->setCommand([this, command] { run(command); }, [this](bool visible) { setVisible(visible); });
    // This reference keeps the button alive while it hangs in no layout.
    buttons_[static_cast<size_t>(number)] = button;
  }
  auto* recon = button(RingCommand::Recon);
  if (!recon) return;
  auto overlay = engine::make<engine::ProgressSprite>(
      engine::SpriteFrameCache::instance().picture("ui_ring_button_black.png"), engine::ProgressSprite::Type::Radial);
  overlay->setReversed(true);
  overlay->setOpacity(kCoolDownOpacity);
  // At 0 percent the overlay covers nothing until onReconCoolDown runs its timer.
  overlay->setPercentage(0);
  if (engine::Node* base = recon->base()) overlay->setPosition(base->position());
  recon->addChild(overlay, 1);
  // A plain pointer: the recon button owns the overlay as its child, so removeButtons has to clear
  // it together with the buttons.
  coolDown_ = overlay.get();
}

GameWorldTargetPopupButton* GameWorldTargetPopup::button(RingCommand command) const {
  return buttons_[static_cast<size_t>(command)].get();
}

void GameWorldTargetPopup::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  // Showing needs no more than the base class does, because open hides the labels itself once it
  // knows what stands on the tile.
  if (visible) return;
  hideLabelsOf({});
  guideManager().checkProcess();
}

// Restores first and hides afterwards, so an object in both lists ends up hidden: with A and B
// hidden before and B passed now, both labels come back and then B's goes again. The objects
// passed must not be null.
void GameWorldTargetPopup::hideLabelsOf(const std::vector<WorldObject*>& objects) {
  for (const engine::Weak<WorldObject>& hidden : unlabelled_) {
    // The references are weak because an object may leave the map while the ring is open.
    if (hidden) hidden->showLabel(true);
  }
  unlabelled_.clear();
  for (WorldObject* object : objects) {
    object->showLabel(false);
    unlabelled_.emplace_back(object);
  }
}

void GameWorldTargetPopup::removeButtons() {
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
  // button() indexes the array without a check of its own, so the range is tested before the cast.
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

WorldObject* GameWorldTargetPopup::labelledObjectHere() const {
  WorldObject* object = objectHere();
  return object && object->GetObjectType() != WorldObjectType::March ? object : nullptr;
}

// The own world's manager is asked first even for another server's map, because a fort found there
// counts on both. Anything else it finds at those coordinates belongs to the own world and is
// dropped in favour of the other manager's answer.
WorldObject* GameWorldTargetPopup::objectHere() const {
  WorldObject* object = NWorldObjMgr::getInstancePtr()->FindWorldObject(tile_);
  if (ownWorld_ || (object && object->GetObjectType() == WorldObjectType::Fort)) return object;
  return NOtherWorldObjMgr::getInstancePtr()->FindWorldObject(tile_);
}

// The order matters. The tile and the world are set before objectHere reads them, and the ring is
// shown before MakePopup, which may close it again; showing it afterwards would undo that.
void GameWorldTargetPopup::open(engine::Vec2 tile, bool ownWorld) {
  tile_ = tile;
  ownWorld_ = ownWorld;
  // The panels fill only some of these fields: a boss sets neither user nor recipient. Without the
  // reset, those of a school tapped before would remain.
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
  hideCoveredLabels();
}

bool GameWorldTargetPopup::MakePopup(WorldObject* object) {
  if (!object) {
    if (!map_) {
      setVisible(false);
      return false;
    }
    // Only the map knows an edge tile from a plain one, so without a map the type can't be decided
    // and the ring closes above.
    type_ = map_->LayerTileType(tile_) == WorldTileGeometry::kEdgeTile ? RingType::EmptyNoMove : RingType::Empty;
    title_ = localText(type_ == RingType::Empty ? "STRING_TILE_EMPTY" : "STRING_TILE_DONT_MOVE");
    setText("text_tile_name", title_, showPanel(Panel::Empty));
    return true;
  }
  // A march gets no panel and no title. It keeps the Empty type that open set, so MakeButton gives
  // the ring the buttons of an empty tile.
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
      // The order of the tests decides. The player's own school comes first, with or without a
      // guild. The lack of a guild comes before the comparison of names, so that two empty guild
      // names never count as one guild.
      type_ = avatar.userId == ownAvata().userId         ? OwnSchool
              : !guild                                   ? SchoolWithoutGuild
              : avatar.guildName == ownAvata().guildName ? GuildSchool
                                                         : EnemySchool;
      break;
    }
    case WorldObjectType::Boss: type_ = guild ? Boss : BossWithoutGuild; break;
    case WorldObjectType::Resource: {
      const UserId gatherer = static_cast<const WorldResource&>(*object).gathering.userId;
      // A user id of 0 means that nobody gathers, so it is tested before any comparison with
      // players.
      type_ = gatherer == 0                    ? FreeField
              : gatherer == ownAvata().userId  ? OwnField
              : own_guild::hasMember(gatherer) ? GuildField
                                               : EnemyField;
      break;
    }
    case WorldObjectType::Monster: type_ = Monster; break;
    case WorldObjectType::Fort: {
      const CFortData& fort = static_cast<const WorldMainFort&>(*object).data();
      // For a player in a guild, any name but that guild's makes the fort an EnemyFort, so one
      // that nobody holds can be attacked like an enemy's.
      type_ = !guild ? FortWithoutGuild : fort.guildName == ownAvata().guildName ? OwnGuildFort : EnemyFort;
      break;
    }
    case WorldObjectType::BackStreet: type_ = guild ? Alley : AlleyWithoutGuild; break;
    default: break;
  }
  // The type must be settled by now, since showSchool and showFort choose their colours from it.
  showObject(*object, true);
  return true;
}

void GameWorldTargetPopup::MakeOtherPopup(WorldObject* object) {
  type_ = RingType::OtherWorld;
  showObject(*object, false);
}

// The number of commands picks the layout: four commands use layouts_[3] and its places
// node_button_1 to node_button_4. With no commands, or more than the largest layout holds, the
// panel stands alone without buttons.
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
    // The same button serves every ring type, so it may still hang in the layout of an earlier
    // opening and has to leave it before it gets a new parent.
    button->detach();
    // Clears the place of a button left by another ring type, which would otherwise lie under the
    // new one. The loop runs over a copy because detaching changes the node's own list of
    // children.
    for (const engine::Ref<engine::Node>& child : std::vector{node->children()}) child->detach();
    node->addChild(keep);
  }
}

// Writes tile_ into the panel, so a caller that changes the tile must do it before this call.
engine::Node* GameWorldTargetPopup::showPanel(Panel panel) {
  engine::Node* node = panels_[static_cast<size_t>(panel)];
  node->setVisible(true);
  setTextPos("num_pos", tile_, false, node);
  return node;
}

// The casts rely on GetObjectType naming the object's real class; a new kind needs a case here as
// well as in MakePopup.
void GameWorldTargetPopup::showObject(const WorldObject& object, bool ownWorld) {
  switch (object.GetObjectType()) {
    case WorldObjectType::School: return showSchool(static_cast<const WorldChar&>(object), ownWorld);
    case WorldObjectType::Boss: return showBoss(static_cast<const WorldBoss&>(object), ownWorld);
    case WorldObjectType::Resource: return showField(static_cast<const WorldResource&>(object), ownWorld);
    case WorldObjectType::Monster: return showMonster(static_cast<const WorldMonster&>(object), ownWorld);
    case WorldObjectType::Fort: return showFort(static_cast<const WorldMainFort&>(object), ownWorld);
    case WorldObjectType::BackStreet:
      title_ = localText("STRING_TILE_BACK_STREET");
      setText("text_tile_name", title_, showPanel(Panel::Alley));
      return;
    default: return;
  }
}

void GameWorldTargetPopup::showSchool(const WorldChar& school, bool ownWorld) {
  engine::Node* panel = showPanel(Panel::Player);
  const CAvataData& avatar = school.data();
  title_ = recipient_ = avatar.name;
  // Only a school sets the user, which Command_Button_Rss_Surport sends on as the target.
  targetUser_ = avatar.userId;
  setText("text_player_name", avatar.name, panel);
  setTextColor("text_player_name",
               !ownWorld                        ? kOtherWorldColour
               : type_ == RingType::OwnSchool   ? kOwnColour
               : type_ == RingType::GuildSchool ? kGuildColour
                                                : kEnemyColour,
               panel);
  setText("text_guild_name", avatar.guildName, panel);
  setText("num_player_level", levelText(avatar.level), panel);
}

void GameWorldTargetPopup::showBoss(const WorldBoss& object, bool ownWorld) {
  engine::Node* panel = showPanel(Panel::Boss);
  const CBossData& boss = object.data();
  const std::string name = characterName(boss.bossId);
  title_ = fmt::format("{} {}", name, levelText(boss.level));
  setText("text_boss_name", name, panel);
  if (!ownWorld) setTextColor("text_boss_name", kOtherWorldColour, panel);
  setText("num_boss_level", levelText(boss.level), panel);
  if (auto* hp = get<engine::LoadingBar>("progress_hp", panel)) {
    // The cast comes before the division, so the fraction survives: half of kFullHp gives 50, not
    // 0.
    hp->setPercent(static_cast<float>(boss.hp) / CBossData::kFullHp * 100);
  }
}

void GameWorldTargetPopup::showField(const WorldResource& field, bool ownWorld) {
  engine::Node* panel = showPanel(Panel::Resource);
  const DataCollectResource* row = field.row();
  const std::string name = row ? row->resourceName : std::string{};
  title_ = fmt::format("{} {}", name, levelText(field.data().level));
  // With nobody gathering, the recipient is the field's own title, such as "Gold Lv.3".
  recipient_ = field.gathering.userId != 0 ? field.gathering.name : title_;
  setText("text_resource_name", name, panel);
  if (!ownWorld) setTextColor("text_resource_name", kOtherWorldColour, panel);
  setText("num_resource_level", levelText(field.data().level), panel);
  setTextMoney("num_resource", field.GetReserve(), panel);
  // A field's kind is the reward that it gives: gold, or the stones of a colour.
  const RewardTypeInfo* yield = rewardTypeInfo(toEnum<eReward>(field.data().kind));
  engine::Node* icon = get("node_resource_icon", panel);
  if (yield && icon) {
    setAddNodeSpriteFrame(yield->icon, icon);
    fitPictures(icon);
  }
}

void GameWorldTargetPopup::showMonster(const WorldMonster& object, bool ownWorld) {
  engine::Node* panel = showPanel(Panel::Monster);
  const CMonsterData& monster = object.data();
  const std::string name = characterName(monster.monsterId);
  title_ = fmt::format("{} {}", name, levelText(monster.level));
  setText("text_monster_name", name, panel);
  if (!ownWorld) setTextColor("text_monster_name", kOtherWorldColour, panel);
  setText("num_monster_level", levelText(monster.level), panel);
}

void GameWorldTargetPopup::showFort(const WorldMainFort& fort, bool ownWorld) {
  // Replaces the tapped tile before showPanel prints it. A tap on (12, 7) of a fort centred at
  // (10, 5) shows (10, 5), and the commands use that tile too.
  tile_ = {fort.row().areaCenter.x, fort.row().areaCenter.y};
  engine::Node* panel = showPanel(Panel::Fort);
  title_ = fort.row().occupationName;
  setText("text_player_name", title_, panel);
  setTextColor("text_player_name", ownWorld && type_ == RingType::OwnGuildFort ? kOwnColour : kEnemyColour, panel);
  const std::string& guild = fort.data().guildName;
  // The brackets come only with a name, so a fort without a guild shows nothing instead of "[]".
  setText("text_guild_name", guild.empty() ? std::string{} : fmt::format("[{}]", guild), panel);
  setNodeVisible("num_player_level", false, panel);
}

void GameWorldTargetPopup::onReconCoolDown() {
  if (!coolDown_) return;
  // Stopping the old timer first makes a second event start the full time again, with one action
  // running and not two.
  coolDown_->stopAllActions();
  coolDown_->runAction(TimerCoolDown::create(kReconCoolDownSeconds));
}
