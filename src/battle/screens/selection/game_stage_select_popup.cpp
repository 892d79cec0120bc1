/*
 * Fills the popup for one stage and starts that stage once the checks pass. `settingStageID`
 * stores the id that the enemy, star and start steps read later, so it must run before them.
 * `Start` must have made the deck cells before `deckRefresh` runs, because that method uses them
 * without a null check. A tap on the start button goes through `startProblem`, and the first
 * problem found goes to `refuse`, which ties the message to the screen that can solve it.
 */
#include "battle/screens/selection/game_stage_select_popup.h"

#include <fmt/format.h>

#include "battle/flow/play/game_play_manager.h"
#include "battle/screens/selection/chapter_progress.h"
#include "battle/screens/stage_start.h"
#include "cards/widgets/square/game_deck_setting_cell.h"
#include "cards/widgets/square/game_state_reward_btn.h"
#include "common/game_static.h"
#include "data/json_file.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/stages.h"
#include "engine/widgets/check_box.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "ui/framework/layer/base_layer.h"

namespace {

// Once this stage has been cleared, `startProblem` turns it down.
constexpr StageId kFirstStage = 10001;

// Looks the deck up anew on each call, so the preview and the start check both see the present
// team.
const CardList& stageDeck() {
  return ItemManager::getInstancePtr()->inventory().deck(eDeckSettingType::Stage);
}

}  // namespace

bool GameStageSelectPopup::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Stage/Stage_select_popup.csb");
  addBtnFunc("button_decklist", &GameStageSelectPopup::openDeck);
  addBtnFunc("button_start", &GameStageSelectPopup::onStart);
  addBtnClosePopup("button_exit");
  // The box writes straight to a static flag that outlives the popup, and `settingStageID` copies
  // the flag back into the box each time a stage is shown.
  if (auto* repeat = get<engine::CheckBox>("check_auto")) {
    repeat->setChangeCallback([](engine::CheckBox*, bool on) { GamePlayManager::g_bAutoRepeat = on; });
  }
  return true;
}

void GameStageSelectPopup::UiEvent() {
  onEvent(EventId::StageDeckChanged, &GameStageSelectPopup::deckRefresh);
  onEvent(EventId::InjuredCardTapped, [this] { refuse(MessageId::AskCureCard); });
}

void GameStageSelectPopup::Start() {
  // Slots count from 0 but the layout's nodes from 1: slot 0 sits in "node_deck_1", slot 3 in
  // "node_deck_4".
  for (size_t slot = 0; slot < deckCells_.size(); ++slot) {
    deckCells_[slot] = addUI<GameStageSelectSlotSquare>(get(fmt::format("node_deck_{}", slot + 1)));
    deckCells_[slot]->setSwallowTouches(false);
    deckCells_[slot]->setDontClickMove(true);
  }
}

void GameStageSelectPopup::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  TouchInit(visible);
}

// The preview

void GameStageSelectPopup::settingStageID(StageId stage) {
  setVisible(true);
  stage_ = stage;
  // The row may be null. The popup still opens then, with a blank cost, and `onStart` will not
  // start the stage.
  const auto* row = gameTables().probe<DataStageReward>(stage);
  const StagePlace place = GameStatic::StagePassing(stage);
  // The chapter counts from 0 and is shown from 1, while the stage number is shown as it is. Mode
  // 0, chapter 0, stage 3 reads "Stage 1-3"; any other mode puts "Hard " before the numbers.
  setText("title", fmt::format("Stage {}{}-{}", place.mode == 0 ? "" : "Hard ", place.chapter + 1, place.stage));
  showEnemies();
  showRewards(row);
  deckRefresh();
  setText("num", row ? std::to_string(row->energyCost) : "", get("button_start"));
  showStarConditions();
  if (auto* repeat = get<engine::CheckBox>("check_auto")) repeat->setSelected(GamePlayManager::g_bAutoRepeat);
}

// Walks the waves, their units and the units' events. Field 0 of an event is its name and, for the
// two spawn events, field 2 is the attribute. Spawns with the attributes 0, 0 and 2 give {2, 0,
// 1}. Other events are skipped, as are attributes outside 0 to 2, which would index past the
// array.
std::array<int, 3> GameStageSelectPopup::countEnemies(Reply script) {
  std::array<int, 3> counts{};
  for (const Reply wave : script["time_event"]) {
    for (const Reply unit : wave) {
      for (const Reply event : unit["event"]) {
        const auto name = event[0].as<std::string>();
        if (name != "spawn_npc" && name != "spawn_npc_lv") continue;
        const int attribute = event[2].as<int>();
        if (attribute >= 0 && attribute < std::ssize(counts)) ++counts[static_cast<size_t>(attribute)];
      }
    }
  }
  return counts;
}

void GameStageSelectPopup::showEnemies() {
  Json::Value script;
  probeJsonFile(script, GamePlayManager::stageFile(stage_));
  // The returned array lives as long as the loop. The fields count from 1, so attribute 0 goes to
  // "num_type_1" and attribute 2 to "num_type_3".
  for (int number = 1; const int count : countEnemies(script))
    setTextMoney(fmt::format("num_type_{}", number++), count);
}

void GameStageSelectPopup::showRewards(const DataStageReward* row) {
  const auto show = [this](std::string_view holderName, int itemId) {
    Node* holder = get(holderName);
    if (!holder) return;
    // The popup is reused from stage to stage, so the last stage's button has to go first or the
    // buttons would pile up. An id that has no item row leaves the holder empty.
    holder->removeAllChildren();
    if (const auto* item = gameTables().probe<DataItem>(itemId)) addUI<GameStateRewardBtn>(holder)->setCard(item);
  };
  show("node_reward_1", row ? row->showItem1 : 0);
  show("node_reward_2", row ? row->showItem2 : 0);
}

void GameStageSelectPopup::showStarConditions() {
  const auto* setting = gameTables().probe<DataStageSettingInfo>(stage_);
  for (size_t star = 0; star < kStarsInStage; ++star) {
    // A stage without settings gets blank texts, so that those of the stage shown before do not
    // remain.
    setText(fmt::format("text_star_{}", star + 1), setting ? setting->stars[star].starText : "");
  }
}

// Runs for each new stage and whenever the stage deck changes. Every cell is set, also those past
// the end of the deck: with two cards, cells 2 and 3 get null and so drop what they held.
void GameStageSelectPopup::deckRefresh() {
  const CardList& deck = stageDeck();
  for (size_t slot = 0; slot < deckCells_.size(); ++slot) {
    deckCells_[slot]->setGameItem(slot < deck.size() ? deck[slot] : nullptr);
    deckCells_[slot]->SetBlackShow(false);
  }
}

// Starting

void GameStageSelectPopup::onStart() {
  const auto* row = gameTables().probe<DataStageReward>(stage_);
  // The checks come before the test for a missing row, so the player still hears of a problem with
  // the team or the inventories. With no problem and no row, the tap does nothing.
  if (const auto problem = startProblem(row)) return refuse(*problem);
  if (!row) return;
  GameStatic::m_nStageModeStage = stage_;
  startStage(stage_);
}

// Reports one problem at a time, in this order: the cleared first stage, the team, the energy, the
// character inventory, the item inventory. Energy equal to the cost is enough. Without a row the
// energy check is skipped.
std::optional<MessageId> GameStageSelectPopup::startProblem(const DataStageReward* row) const {
  if (stage_ == kFirstStage && NGameDbMgr::getInstancePtr()->chapter.clearOf(kFirstStage).cleared) {
    return MessageId::FirstStageNotReplayable;
  }
  if (const auto problem = deckProblem(stageDeck())) return problem;
  const ItemManager& items = *ItemManager::getInstancePtr();
  if (row && items.GetCash(eCashType::Energy) < row->energyCost) return MessageId::NotEnoughEnergy;
  if (!items.CharInvenCheck()) return MessageId::AskTidyCharInventory;
  if (!items.EquipInvenCheck()) return MessageId::AskTidyItemInventory;
  return std::nullopt;
}

// A team needs at least one ready card, and a busy card beside it still blocks the start. If
// several are busy, the last in deck order picks the message: Ready, Injured, Away gives
// `DeckCardAway`. An empty deck, or one of null slots only, gives `NoReadyCardInDeck`.
std::optional<MessageId> GameStageSelectPopup::deckProblem(const CardList& deck) {
  bool anyReady = false;
  CardState lastBusy = CardState::Ready;
  for (const GameItem* card : deck) {
    if (!card) continue;
    if (card->m_nState == CardState::Ready) {
      anyReady = true;
    } else {
      lastBusy = card->m_nState;
    }
  }
  if (!anyReady) return MessageId::NoReadyCardInDeck;
  switch (lastBusy) {
    case CardState::Away: return MessageId::DeckCardAway;
    case CardState::Training: return MessageId::DeckCardInTraining;
    case CardState::Injured: return MessageId::DeckCardInjured;
    case CardState::BeingCured: return MessageId::DeckCardBeingCured;
    // `lastBusy` is still Ready here when no card was busy, which is the case of a team that can
    // fight.
    default: return std::nullopt;
  }
}

void GameStageSelectPopup::refuse(MessageId problem) {
  using enum MessageId;
  MessageCallback solve;
  // A problem without a case, such as `NotEnoughEnergy`, keeps an empty callback: its message is
  // shown but leads nowhere.
  switch (problem) {
    case NoReadyCardInDeck:
    case DeckCardAway:
    case DeckCardInTraining:
    case DeckCardBeingCured: solve = {this, &GameStageSelectPopup::openDeck}; break;
    case DeckCardInjured:
    case AskCureCard: solve = {this, [this] { ownerLayer()->GetNpcPopupUI(PopupId::SchoolInfirmary, true); }}; break;
    case AskTidyCharInventory:
    case AskTidyItemInventory: solve = {this, [this] { ownerLayer()->GetPopupUI(PopupId::Management, true); }}; break;
    default: break;
  }
  ownerLayer()->SetMsgPopup(problem, std::move(solve));
}

void GameStageSelectPopup::openDeck() {
  ownerLayer()->GetDeckPopupUI(eDeckSettingType::Stage, true);
}
