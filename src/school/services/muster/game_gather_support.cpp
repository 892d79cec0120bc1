/*
 * Lets the player send a deck of cards with soldiers to support a guild muster or a fort.
 * InitMusterData() or InitFortSupportData() sets the target and empties the deck. Cards come from
 * the deck popup by event or from the automatic deck, and both ways end in settingDeckInfo(),
 * which derives the sums, the march and the cells from chosen_. resetSoldiers() then passes the
 * new sums on, and onComplete() sends march_ with the request that fits the target.
 */
#include "school/services/muster/game_gather_support.h"

#include "school/services/muster/game_join_gather.h"

#include <fmt/format.h>

#include <algorithm>

#include "cards/decks/game_deck_popup.h"
#include "cards/widgets/square/game_deck_setting_cell.h"
#include "common/util/numbers.h"
#include "data/records/world.h"
#include "data/string_table.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "net/requests/guild/network_community.h"
#include "net/requests/world/network_world.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/jobs/world_jobs.h"
#include "registry/world_affect.h"
#include "ui/framework/layer/base_layer.h"
#include "world/popups/commands/game_world_soldier_ready.h"

namespace {

bool isBackStreet(int state) {
  return state >= 4 && state <= 6;
}

}  // namespace

bool GameGatherSupport::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Popup/Npc_popup/Npc_pellodrasin/Npc_pellodrasin_gethering_support.csb");
  addBtnClosePopup("button_cancel");
  addBtnFunc("button_setting", &GameGatherSupport::onDeck);
  addBtnFunc("button_auto", &GameGatherSupport::onAutoDeck);
  addBtnFunc("button_complete", &GameGatherSupport::onComplete);
  return true;
}

void GameGatherSupport::Start() {
  for (int slot = 0; slot < kSlots; ++slot) {
    auto* cell = addUI<GameDeckSettingCell>(get(fmt::format("node_char_slot_{}", slot + 1)));
    if (!cell) continue;
    cell->setSwallowTouches(false);
    cell->setDontClickMove(true);
    cell->setGameItem(nullptr);
    cell->setState(GameDeckSettingCell::eCellParent::Deck);
    cells_[static_cast<std::size_t>(slot)] = cell;
  }
  engine::Node* place = get("list_view");
  if (!place) return;
  // list_view is hidden and handed to the soldier picker as its place. Without it there is no
  // picker, so the other methods test soldiers_ before using it.
  place->setVisible(false);
  soldiers_ = addUI<GameWorldSoldierReady>();
  soldiers_->SetListView(get<engine::Text>("num_soldier"), get<engine::Text>("num_battle_point"),
                         get("text_not_soldier"), *place);
}

void GameGatherSupport::UiEvent() {
  onEvent(EventId::SupportDeckPicked, &GameGatherSupport::CharCardDeckSetting);
}

void GameGatherSupport::setVisible(bool visible) {
  TouchInit(visible);
  GamePopup::setVisible(visible);
}

// Cells, chosen cards and march are emptied together; if march_ kept its ids, onComplete() could
// send cards that the window no longer shows.
void GameGatherSupport::setSlotInit() {
  for (GameDeckSettingCell* cell : cells_) {
    if (cell) cell->setGameItem(nullptr);
  }
  chosen_.clear();
  march_.vecCard.clear();
  march_.vecSoldierId.clear();
  march_.vecSoldierCount.clear();
}

void GameGatherSupport::resetSoldiers() {
  if (soldiers_) soldiers_->SetParentInfo(grades_, battlePoint_, WorldAffectType::SoldierMoveNumPlus);
}

void GameGatherSupport::InitMusterData(int list, MusterId muster) {
  battlePoint_ = 0;
  musterId_ = muster;
  list_ = list;
  mode_ = eDeckSettingType::WorldSupport;
  slots_ = kSlots;
  grades_ = 0;
  fort_ = nullptr;
  // The old deck goes before the lookup, so nothing of it is left even when the muster is gone and
  // the window hides.
  setSlotInit();
  showTargetKind(true);
  SetMusterID(list, muster);
}

void GameGatherSupport::SetMusterID(int list, MusterId muster) {
  // The muster is looked up afresh by its id, as it may be gone by now; then the window hides and
  // the ids held stay as they are.
  const WorldMusterEvent* found = findGuildMuster(list, muster);
  if (!found) {
    setVisible(false);
    return;
  }
  musterId_ = muster;
  // Has to be set before SetMusterData(), which reads list_ to tell which side is the player's
  // own.
  list_ = list;
  SetMusterData(*found);
  resetSoldiers();
}

void GameGatherSupport::SetMusterData(const WorldMusterEvent& muster) {
  setText("num_now", muster.joinedCount);
  setText("num_max", kMusterMaxCards);
  GameJoinGather::SetProgress(*this, muster);

  const bool attack = list_ == toInt(JobKind::AttackMuster);
  // A defence passes -1, which lies outside 4 to 6, so its enemy is always shown as a player.
  SetEnemy(muster, attack ? muster.stateCode : -1, attack);
  // The leader is the one who attacks: in an attack that is our side, in a defence our side is the
  // target.
  const WorldMusterEvent::sMainPlayer& own = attack ? muster.leader : muster.target;
  const WorldMusterEvent::sMainPlayer& enemy = attack ? muster.target : muster.leader;
  setText("num_x_pos", static_cast<int>(own.tile.x));
  setText("num_y_pos", static_cast<int>(own.tile.y));
  setText("num_enermy_x_pos", static_cast<int>(enemy.tile.x));
  setText("num_enermy_y_pos", static_cast<int>(enemy.tile.y));
  for (std::size_t kind = 0; kind < muster.attributeCounts.size(); ++kind)
    setText(fmt::format("num_type_{}", kind + 1), muster.attributeCounts[kind]);
}

void GameGatherSupport::SetEnemy(const WorldMusterEvent& muster, int state, bool attack) {
  const WorldMusterEvent::sMainPlayer& enemy = attack ? muster.target : muster.leader;
  engine::Node* face = get("node_enermy_main_char");
  if (isBackStreet(state)) {
    setText("text_enermy_name", localText("STRING_TILE_BACK_STREET"));
    setText("text_enermy_guild", "");
    // The picker is hidden for a back street only; the normal path and the fort setup show it
    // again, since the window can be set up anew for another target.
    if (soldiers_) soldiers_->setVisible(false);
    if (face) setAddNodeSpriteFrame("worldmap_icon_alley.png", face);
    return;
  }
  setGuildName("text_enermy_guild", enemy.guildName);
  setText("text_enermy_name", enemy.name);
  if (face) {
    face->removeAllChildren();
    setRepresent(face, static_cast<int>(enemy.representChar), false);
  }
  if (soldiers_) soldiers_->setVisible(true);
}

void GameGatherSupport::InitFortSupportData(eDeckSettingType mode, int slots, const DataOccupation* fort) {
  battlePoint_ = 0;
  mode_ = mode;
  slots_ = slots;
  grades_ = 0;
  // Kept as a plain pointer and read again in onDeck() and onComplete(), so the fort's data must
  // outlive the window's use of it.
  fort_ = fort;
  setSlotInit();
  clearMusterFields();
  showTargetKind(false);
  SetOccupationData();
  if (soldiers_) soldiers_->setVisible(true);
  resetSoldiers();
}

// A fort has no muster's count, countdown, positions or sums: none of an earlier muster's figures stays.
void GameGatherSupport::clearMusterFields() {
  for (const char* name : {"num_now", "num_max", "num_time", "text_time", "num_x_pos", "num_y_pos", "num_enermy_x_pos",
                           "num_enermy_y_pos", "num_type_1", "num_type_2", "num_type_3"}) {
    // The muster's countdown runs on its text, and would write its time back.
    if (auto* text = get<engine::Text>(name)) text->stopAllActions();
    setText(name, "");
  }
  if (auto* red = get<engine::LoadingBar>("loading_bar_red")) red->setVisible(false);
  if (auto* bar = get<engine::LoadingBar>("loading_bar")) bar->setVisible(false);
}

// The window says what it supports. A fort has no rally point, count, countdown or sums, so their rows go.
void GameGatherSupport::showTargetKind(bool muster) {
  setText("text_title", localText(muster ? "eGame_Support_Gather_Popup" : "eGame_World_Popup_Fort_Support"));
  for (const char* rows : {"node_target_pos", "node_muster_info"}) setNodeVisible(rows, muster);
}

// The enemy's widgets are reused: for a fort they hold the player's own guild in brackets, the
// fort's name and its boss picture.
void GameGatherSupport::SetOccupationData() {
  if (!fort_) return;
  setText("text_enermy_guild", "[" + NNetworkCommunity::getInstancePtr()->guildInfo().strGuildName + "]");
  setText("text_enermy_name", fort_->occupationName);
  if (engine::Node* face = get("node_enermy_main_char")) setAddNodeSpriteFrame(fort_->bossPicture + ".png", face);
}

void GameGatherSupport::onDeck() {
  if (!ownerLayer()) return;
  auto* deck = GameDeckPopup::open(*ownerLayer(), mode_, true);
  if (!deck) return;
  if (isMuster()) {
    deck->setSlotDeck(march_.vecCard);
    deck->setMusterID(musterId_);
    deck->setGlobalEventType(list_);
    return;
  }
  // The deck popup starts from empty slots; the popup's own deck and cells stay until a deck comes back.
  if (fort_) deck->setTargetTile({fort_->areaCenter.x, fort_->areaCenter.y});
  // Raised to 0 first, as a negative count would become a huge size in the cast; 3 gives three ids
  // of 0.
  deck->setSlotDeck(std::vector<CardId>(static_cast<std::size_t>(std::max(slots_, 0)), 0));
}

void GameGatherSupport::CharCardDeckSetting(std::vector<CardId> ids) {
  const GameInventory& inventory = ItemManager::getInstancePtr()->inventory();
  chosen_.clear();
  // Ids beyond kSlots are dropped; each one kept adds an entry, so places in chosen_ match the
  // slots.
  for (std::size_t slot = 0; slot < std::min<std::size_t>(ids.size(), kSlots); ++slot)
    chosen_.push_back(inventory.GetInvenCharSvIndex(ids[slot]));
  settingDeckInfo();
  resetSoldiers();
}

// Rebuilds everything from chosen_. An empty slot adds nothing to the sums but keeps its place as
// id 0: grades 3, none and 5 give a sum of 8 and three ids, the middle one 0.
void GameGatherSupport::settingDeckInfo() {
  battlePoint_ = 0;
  grades_ = 0;
  march_.vecCard.clear();
  for (std::size_t slot = 0; slot < chosen_.size(); ++slot) {
    GameItem* card = chosen_[slot];
    if (card) {
      battlePoint_ += card->m_fBattlePoint;
      grades_ += card->m_nGrade;
    }
    march_.vecCard.push_back(card ? card->m_nSvIndex : CardId{0});
    if (slot < cells_.size() && cells_[slot]) cells_[slot]->setGameItem(card);
  }
  setText("num_battle_point", commify(static_cast<int64_t>(battlePoint_)));
}

void GameGatherSupport::onAutoDeck() {
  CardList cards = ItemManager::getInstancePtr()->GetAutoDeckList(slots_, true);
  // With no card to offer, the deck chosen so far stays as it is and a message tells the player.
  if (cards.empty()) {
    if (ownerLayer()) ownerLayer()->SetMsgPopup(MessageId::NoCardForAutoDeck);
  } else {
    chosen_ = std::move(cards);
    settingDeckInfo();
  }
  resetSoldiers();
}

void GameGatherSupport::onComplete() {
  // Empty slots are ids of 0, so size alone proves nothing; none_of is also true for an empty
  // list, which stops a deck never set.
  if (std::ranges::none_of(march_.vecCard, [](CardId id) { return id != 0; })) {
    if (ownerLayer()) ownerLayer()->SetMsgPopup(MessageId::DeckEmpty);
    return;
  }
  // The soldiers have to be asked for before the send, since the request takes march_.
  if (soldiers_) soldiers_->GetSoldierInfo(march_);
  NNetworkWorld& world = *NNetworkWorld::getInstancePtr();
  if (isMuster()) {
    if (list_ == toInt(JobKind::DefenceMuster)) world.World_Muster_Defense_Support_Send(musterId_, march_);
    if (list_ == toInt(JobKind::AttackMuster)) world.World_Muster_Attack_Support_Send(musterId_, march_);
  } else if (fort_) {
    world.World_School_Occupy_Support_Send({fort_->areaCenter.x, fort_->areaCenter.y}, march_);
  }
  if (ownerLayer()) ownerLayer()->BackClinkUI();
}
