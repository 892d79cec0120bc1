/*
 * Fills a popup with one guild muster, which it finds by list and id in the lists of
 * GlobalGameEventMgr and looks up again for each refresh. UpdateMusterData either closes the
 * popup, when the muster is gone, or passes it to SetMusterData, which sets the two sides, the
 * timer, the buttons and the table. The leader and the joined members are copied into leader_ and
 * members_, and the table rows and the soldier tooltip read those copies. list_ and musterId_ name
 * the muster on show; both at zero mean that there is none, and a refresh then only hides the
 * popup.
 */
#include "school/services/muster/game_join_gather.h"

#include <fmt/format.h>

#include "cards/widgets/square/game_card_char_frame_square.h"
#include "data/string_table.h"
#include "engine/core/clock.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "net/connection/net_user_info.h"
#include "net/requests/world/network_world.h"
#include "player/jobs/global_game_event_mgr.h"
#include "registry/world_affect.h"
#include "school/services/muster/game_gather_support.h"
#include "school/services/muster/game_join_gather_list.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/world_affect_manager.h"
#include "world/popups/commands/march_numbers.h"

namespace {

// The stateCode at which SetProgress changes to the red bar and the moving text.
constexpr int kMarching = 2;
constexpr int kAttributeKinds = 3;

}  // namespace

// Any list other than the two muster kinds gives null, and so does an id that the chosen list does
// not hold. The pointer belongs to the event manager, so callers use it at once and keep only the
// id.
WorldMusterEvent* findGuildMuster(int list, MusterId id) {
  GlobalGameEventMgr& jobs = *GlobalGameEventMgr::getInstancePtr();
  const auto* musters = list == toInt(JobKind::AttackMuster)    ? &jobs.attackMusters
                        : list == toInt(JobKind::DefenceMuster) ? &jobs.defenceMusters
                                                                : nullptr;
  if (!musters) return nullptr;
  for (WorldMusterEvent* muster : *musters) {
    // The lists may hold null entries, which are passed over.
    if (muster && muster->musterId == id) return muster;
  }
  return nullptr;
}

bool GameJoinGather::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Popup/Npc_popup/Npc_pellodrasin/Npc_pellodrasin_gethering_info.csb");
  addBtnFunc("button_support", &GameJoinGather::onButtonGatherSupport);
  addBtnFunc("button_gethering_cancel", &GameJoinGather::onButtonGatherCancel);
  addBtnFunc("button_cancel", &GameJoinGather::onButtonCancel);
  addBtnFunc("button_soldier_status", ButtonHandler{this, &GameJoinGather::onMoveSoldier}, nullptr, false);
  if (engine::Node* place = get("list_view")) {
    // The table asks for its rows through UpdateItemCell, so it needs no data yet; SetMusterList
    // gives it a count and reloads it.
    table_ = GameTableViewUI::createIn(*this, place->name(), place);
    table_->SetFillOrder(engine::FillOrder::TopDown);
    table_->setCells<GameJoinGatherList>(GameJoinGatherList::kSize,
                                         [this](GameJoinGatherList& row, int index) { UpdateItemCell(row, index); });
  }
  // Until a muster fills it, nobody has joined, and there is nothing to join or call off.
  setText("num_now", 0);
  setText("num_max", kMaxJoined);
  for (int kind = 1; kind <= kAttributeKinds; ++kind) setText(fmt::format("num_type_{}", kind), 0);
  setText("num_enemy_ability", "???");
  setNodeVisible("loading_bar_red", false);
  setNodeVisible("button_support", false);
  setNodeVisible("button_gethering_cancel", false);
  return true;
}

void GameJoinGather::setVisible(bool visible) {
  TouchInit(visible);
  GamePopup::setVisible(visible);
}

void GameJoinGather::clear() {
  members_.clear();
  GamePopup::clear();
}

// Shows the popup as well as filling it, so calling this for a hidden detail brings it up. The ids
// are stored before SetMusterData runs, because that reads list_ to tell attack from defence and
// the rows take musterId_.
void GameJoinGather::UpdateMusterData(int list, MusterId muster) {
  const WorldMusterEvent* found = findGuildMuster(list, muster);
  // A muster without members has no leader to show, and counts as gone.
  if (!found || found->members.size() == 0) {
    closeMissing(muster);
    return;
  }
  setVisible(true);
  musterId_ = muster;
  list_ = list;
  SetMusterData(*found);
}

// Both ids must be set. After closeMissing or onButtonCancel they are zero, and the refresh hides
// the popup instead of showing it again.
void GameJoinGather::ReUpdateMusterData() {
  if (list_ != 0 && musterId_ != 0) {
    UpdateMusterData(list_, musterId_);
  } else {
    setVisible(false);
  }
}

// The id comes by value, so it still names the lost muster after musterId_ is cleared and can be
// compared with the support popup's.
void GameJoinGather::closeMissing(MusterId muster) {
  musterId_ = 0;
  list_ = 0;
  auto* lobby = LobbyLayer::of(*this);
  if (lobby) {
    // The history entry goes only if this detail is the latest one, so that entries of other
    // popups stay.
    if (lobby->GetLastHistory() == PopupId::JoinGather) lobby->ErasePopupUIHistory();
    auto* support = dynamic_cast<GameGatherSupport*>(lobby->FindPopupUI(PopupId::SupportGather));
    // A support popup open for the same muster has nothing left to join and is left too; one that
    // shows another muster stays.
    if (support && support->isVisible() && support->musterId() == muster) lobby->BackClinkUI();
  }
  setVisible(false);
}

void GameJoinGather::SetMusterData(const WorldMusterEvent& muster) {
  // The first member is the leader. The index needs a list that is not empty, which
  // UpdateMusterData has checked.
  const MusterPlayerEvent* leader = muster.members[0];
  if (leader) {
    leader_ = GatherMember::of(*leader);
    leaderId_ = leader->userId;
    SetMainCardInfo(leader_);
  }
  setText("num_now", muster.joinedCount);
  setText("num_max", kMaxJoined);
  SetProgress(*this, muster);

  const bool attack = list_ == toInt(JobKind::AttackMuster);
  // A muster's leader is always the attacker, so in the defence list the sides swap: the guild's
  // own player is the target, and the enemy is the muster's leader.
  const WorldMusterEvent::sMainPlayer& own = attack ? muster.leader : muster.target;
  const WorldMusterEvent::sMainPlayer& enemy = attack ? muster.target : muster.leader;
  SetAlly(own);
  // Only an attack can be aimed at the special targets that SetEnemy tells by state. Defence
  // passes -1, which is outside 4 to 6, so the enemy's name and face are shown.
  SetEnemy(enemy, attack ? muster.stateCode : -1);
  setText("num_x_pos", static_cast<int>(own.tile.x));
  setText("num_y_pos", static_cast<int>(own.tile.y));
  setText("num_enermy_x_pos", static_cast<int>(enemy.tile.x));
  setText("num_enermy_y_pos", static_cast<int>(enemy.tile.y));

  const bool mine = leaderId_ == userInfo().userId;
  // This must come before SetMusterList, which hides the support button again if the player is
  // already among the members.
  setNodeVisible("button_support", !mine);
  // Calling off is offered only for an attack that the player leads; leading is not enough in the
  // defence list.
  setNodeVisible("button_gethering_cancel", attack && mine);
  SetEnemyDis(own.tile);
  for (std::size_t kind = 0; kind < muster.attributeCounts.size(); ++kind)
    setText(fmt::format("num_type_{}", kind + 1), muster.attributeCounts[kind]);
  SetMusterList(muster);
}

// All five holders are emptied first, so that a leader with three cards leaves the fourth and
// fifth holders bare instead of showing frames of the muster shown before.
void GameJoinGather::SetMainCardInfo(const GatherMember& leader) {
  for (int slot = 0; slot < kLeaderCards; ++slot) {
    if (engine::Node* holder = get(fmt::format("node_char_slot_{}", slot + 1))) holder->removeAllChildren();
  }
  for (std::size_t slot = 0; slot < std::min<std::size_t>(leader.cards.size(), kLeaderCards); ++slot) {
    auto* frame = addUI<GameCardCharFrameSquare>(get(fmt::format("node_char_slot_{}", slot + 1)));
    if (!frame) continue;
    frame->setTypeID(leader.cards[slot].dataId);
    frame->SetGrade(leader.cards[slot].grade);
    frame->SetLevel(leader.cards[slot].level);
  }
}

void GameJoinGather::SetAlly(const WorldMusterEvent::sMainPlayer& player) {
  setText("text_player_name", player.name);
  if (engine::Node* face = get("node_player_main_char")) {
    face->removeAllChildren();
    setRepresent(face, static_cast<int>(player.representChar), false);
  }
}

void GameJoinGather::SetEnemy(const WorldMusterEvent::sMainPlayer& player, int state) {
  engine::Node* face = get("node_enermy_main_char");
  if (face) face->removeAllChildren();
  // States 4, 5 and 6 stand for a target without a player: a fixed name and icon replace the name,
  // guild and face. State 3 or 7 takes the other branch.
  if (state >= 4 && state <= 6) {
    setText("text_enermy_name", localText("STRING_TILE_BACK_STREET"));
    setText("text_enermy_guild", "");
    if (face) setAddNodeSpriteFrame("worldmap_icon_alley.png", face);
  } else {
    setText("text_enermy_name", player.name);
    setGuildName("text_enermy_guild", player.guildName);
    if (face) setRepresent(face, static_cast<int>(player.representChar), false);
  }
  setText("num_enemy_ability", "???");
}

// Static and given its screen, so that another popup with the same node names can use it. With
// endTime 1000, a clock at 940 and a period of 300, the bar is given 60 left of 300.
void GameJoinGather::SetProgress(CGameUI& screen, const WorldMusterEvent& muster) {
  const int64_t remaining = muster.endTime - engine::Clock::instance().now();
  const bool marching = muster.stateCode == kMarching;
  RemainTimeAction(screen.get<engine::Text>("num_time"), remaining);
  screen.setText("text_time", localText(marching ? "STRING_MUSTER_MOVE" : "STRING_MUSTER_COUNTDOWN"));
  auto* red = screen.get<engine::LoadingBar>("loading_bar_red");
  auto* bar = screen.get<engine::LoadingBar>("loading_bar");
  if (red) red->setVisible(marching);
  if (bar) bar->setVisible(!marching);
  // The timer runs on the bar that was just made visible; the other one is hidden.
  RemainTimeProgress(marching ? red : bar, remaining, muster.period);
}

// SetMusterData passes the tile of the guild's own side, so the time shown is the way from home to
// that tile and not to the enemy.
void GameJoinGather::SetEnemyDis(engine::Vec2 point) {
  const float bonus = WorldAffectManager::getInstancePtr()->total().get(WorldAffectType::WorldMoveSpeedPlus);
  setText("time_num", travelTimeText(travelSecondsFromHome(point)));
  // The cast drops the fraction: a bonus of 12.7 is shown as 12%.
  setText("time_bonus_num", fmt::format("{}%", static_cast<int>(bonus)));
}

void GameJoinGather::SetMusterList(const WorldMusterEvent& muster) {
  members_.clear();
  bool first = true;
  for (const MusterPlayerEvent* member : muster.members) {
    // Skips the leader, who has a place of his own above the table, and null entries. From leader,
    // null, B and C the table gets B and C.
    if (first || !member) {
      first = false;
      continue;
    }
    members_.push_back(GatherMember::of(*member));
    if (member->userId == userInfo().userId) setNodeVisible("button_support", false);
  }
  setNodeVisible("text_not_support", muster.members.size() == 0);
  if (!table_) return;
  table_->SetTableViewCount(static_cast<int>(members_.size()));
  // Rows keep pointers into members_, which has just been refilled, so the reload must follow to
  // give them the new addresses.
  table_->ReLoadData();
}

void GameJoinGather::UpdateItemCell(GameJoinGatherList& row, int index) const {
  // An index outside members_ gives the row null, which hides its characters.
  const bool shown = index >= 0 && index < std::ssize(members_);
  row.SetGatherData(shown ? &members_[static_cast<std::size_t>(index)] : nullptr);
  row.setMusterId(musterId_);
  // The button that sends a member back is not offered in this table.
  row.hideReturn();
}

void GameJoinGather::onButtonGatherSupport() {
  auto* lobby = LobbyLayer::of(*this);
  if (!lobby) return;
  if (auto* support = lobby->open<GameGatherSupport>(PopupId::SupportGather, true))
    support->InitMusterData(list_, musterId_);
}

// Only sends the request. The ids stay, so the next refresh finds the muster gone and closes the
// detail.
void GameJoinGather::onButtonGatherCancel() {
  NNetworkWorld::World_Muster_Cancel_Send(musterId_);
}

// The ids are cleared before going back; otherwise the next change of the muster lists could bring
// the closed detail up again through ReUpdateMusterData.
void GameJoinGather::onButtonCancel() {
  musterId_ = 0;
  list_ = 0;
  if (ownerLayer()) ownerLayer()->BackClinkUI();
}

void GameJoinGather::onMoveSoldier(engine::Widget* sender, engine::TouchPhase phase) {
  soldierTooltip(*this, &leader_, sender, phase);
}
