/*
 * Runs the infirmary screen: the player picks injured cards into a queue, sees the price and time,
 * and starts a cure or follows the one that runs. `InitFirmary` is the full reset: it empties the
 * queue, reads the injured and curing cards, picks the mode and reloads both tables.
 * `InjuryWaitUpdate` is the lighter step after a change to the queue, redoing the totals and
 * tables but not the lists. The mode decides what the selected table shows and what the gem button
 * asks for. The queue holds local card ids, which are turned into server ids just before a
 * request.
 */
#include "school/services/infirmary/game_infirmary_teacher.h"

#include <fmt/format.h>

#include "cards/widgets/full/char_select_cards.h"
#include "common/util/numbers.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "lobby/model/guide_manager.h"
#include "net/requests/items/network_item.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "registry/cash_type.h"
#include "registry/shader_index.h"
#include "school/services/infirmary/infirmary_cells.h"
#include "ui/framework/actions/time_text.h"
#include "ui/framework/base/theme_colors.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "world/map/model/world_affect_manager.h"

namespace {

constexpr engine::Color kWhite{255, 255, 255};
constexpr int kRowCards = InfirmaryCharAddUI::kColumns;

GameInventory& inventory() {
  return ItemManager::getInstancePtr()->inventory();
}

RecoverEvent* cureJob() {
  return GlobalGameEventMgr::getInstancePtr()->recover.first();
}

/// A table laid over a list view of the layout, which only gives it its place.
GameTableViewUI* tableOver(CGameUI& screen, std::string_view name) {
  engine::Node* place = screen.get(name);
  // The table is created even when the layout lacks the named node, but it then has neither size
  // nor position.
  auto* table = screen.addUI<GameTableViewUI>(place ? place->parent() : nullptr, 1);
  if (!place) return table;
  table->CreateTableView(place->contentSize());
  // Gives the lower left corner of the list view: a position of (300, 200) with an anchor offset
  // of (150, 100) puts the table at (150, 100).
  table->setPosition(place->position() - place->anchorInPoints());
  place->setVisible(false);
  return table;
}

}  // namespace

bool GameInfirmaryTeacher::init() {
  if (!GameSchoolPopup::init()) return false;
  addCSS("ui/Popup/Npc_popup/Npc_recovery/Npc_recovery_function.csb");
  waiting_ = get("select_waiting");
  running_ = get("select_ing");
  addBtnFunc("button_waiting_select", &GameInfirmaryTeacher::onAutoSelect, waiting_);
  // Both cure buttons start without a handler; `bindCureButtons` gives them one when the guide has
  // come far enough.
  addBtnFunc("button_waiting_complete", nullptr, waiting_);
  addBtnFunc("button_waiting_recovery", nullptr, waiting_);
  // The job is looked up through a function each time, so the panel does not depend on a pointer
  // to a cure that may have ended.
  panel_.bind(*this, running_,
              {.time = "num_time_recovery",
               .bar = "bar_progress",
               .speedUp = "button_ing_acc",
               .cancel = "button_ing_cancel",
               .complete = "button_complete"},
              {.situation = AccelSituation::Recovery,
               .find = [] { return static_cast<GlobalEvent*>(cureJob()); },
               .cancelName = [](const GlobalEvent&) { return localText("STRING_RECOVER"); },
               .finish = [](int, JobFinish how) { NNetworkItem::CharCard_Recover_Complete_Send(how); }});
  return true;
}

void GameInfirmaryTeacher::UiEvent() {
  onEvent(EventId::InfirmaryChanged, &GameInfirmaryTeacher::InitFirmary);
  onEvent(EventId::GuideFocusInjuredCard, &GameInfirmaryTeacher::InjuryCardFocusing);
}

void GameInfirmaryTeacher::Start() {
  GameSchoolPopup::Start();
  CreateSlotTable();
  CreateSelectedTable();
}

void GameInfirmaryTeacher::setVisible(bool visible) {
  // Only the change from hidden to shown rebuilds the screen. Any other call just clears the
  // selection marks in the inventory.
  if (visible && !wasVisible_) {
    InitFirmary();
  } else {
    inventory().CharItemUnSelected();
  }
  wasVisible_ = visible;
  GameSchoolPopup::setVisible(visible);
  // Bound again on each call, since the guide may have moved on since the last one.
  bindCureButtons();
  setAddNodeBackSprite("ui_board_csbg_0.png", "node_bg_img");
}

void GameInfirmaryTeacher::bindCureButtons() {
  const GuideManager& guide = *GuideManager::getInstancePtr();
  // The guide step that unlocks curing counts as unlocked itself.
  const bool open = guide.currentGuide() >= guide.locks().cure;
  // A locked gem button is a plain one without a handler: it asks nothing about gems that it would not spend.
  engine::Button* atOnce = open ? addUsedJamBtnFunc(
                                      "button_waiting_complete", "num", [this] { onAtOnceCure(); }, waiting_)
                                : addBtnFunc("button_waiting_complete", nullptr, waiting_);
  engine::Button* timed =
      addBtnFunc("button_waiting_recovery", open ? ButtonHandler{[this] { onCure(); }} : ButtonHandler{}, waiting_);
  for (engine::Button* button : {atOnce, timed})
    onButtonShader(button, open ? ShaderIndex::Normal : ShaderIndex::DarkGray);
}

// The order matters: the row counts below depend on the mode and lists that `NpcIngCheck` sets,
// and the selected table also on the queue being empty by then.
void GameInfirmaryTeacher::InitFirmary() {
  queue_.clear();
  inventory().CharItemUnSelected();
  NpcIngCheck();
  if (slots_) {
    // Rounds up to whole rows: if a row held four cards, nine cards would need (9 + 3) / 4 = 3
    // rows.
    slots_->SetTableViewCount(static_cast<int>((all_.size() + kRowCards - 1) / kRowCards));
    slots_->ReLoadData();
  }
  if (selected_) {
    selected_->SetTableViewCount(queueRows());
    selected_->ReLoadData();
  }
  InjuryWaitUpdate();
}

void GameInfirmaryTeacher::NpcIngCheck() {
  injured_ = inventory().GetItemInjuryList();
  curing_ = inventory().GetItemCureList();
  // Cards being cured come first in the slot table, followed by the injured ones.
  all_ = curing_;
  all_.insert(all_.end(), injured_.begin(), injured_.end());
  // A running cure takes precedence over waiting patients: with two cards curing and three
  // injured, the mode is `Curing` and the slot table lists all five.
  if (!curing_.empty()) {
    mode_ = Mode::Curing;
    InitIng();
  } else {
    mode_ = injured_.empty() ? Mode::Idle : Mode::Waiting;
    InitWaiting();
    setNodeVisible("notice", mode_ == Mode::Idle, waiting_);
  }
  // The limit is read anew with each rebuild, and `SetSelected` and `onAutoSelect` use the stored
  // value until the next one.
  maximum_ = static_cast<int>(worldBonus(WorldAffectType::CureMaxPlus));
  const std::string& unit = localText("NPC_TRAINNING_COUNT");
  setText("num", fmt::format("{}{}", injured_.size(), unit), get("text_1"));
  setText("num", fmt::format("{}/{}{}", curing_.size(), maximum_, unit), get("text_2"));
}

bool GameInfirmaryTeacher::SetSelected(uint32_t localId) {
  const CureQueue::Pick pick = queue_.toggle(localId, mode_ == Mode::Curing, maximum_);
  if (pick == CureQueue::Pick::Full && ownerLayer()) ownerLayer()->SetMsgPopup(MessageId::InfirmaryFull);
  // True only if the card was added. Every other outcome gives false, and a full queue also shows
  // a message when there is a layer to show it on.
  return pick == CureQueue::Pick::Added;
}

void GameInfirmaryTeacher::InjuryWaitUpdate() {
  const ItemManager& items = *ItemManager::getInstancePtr();
  // Worked out from the whole queue each time, so removing a card needs no subtraction and changed
  // bonuses are picked up.
  totals_ = cureTotals(queueNeeds(queue_.ids(), inventory()), worldBonus(WorldAffectType::CureTimePlus),
                       worldBonus(WorldAffectType::CureCostMinus), items);
  // An amount the player cannot pay is shown in the warning colour; the buttons themselves are not
  // disabled here.
  const auto colour = [&items](eCashType cash, int64_t amount) {
    return items.IsUsedCash(cash, amount) ? kWhite : tooDearColor();
  };
  if (engine::Text* gems = setText("num", totals_.gems, get("button_waiting_complete", waiting_)))
    gems->setTextColor(colour(eCashType::Gem, totals_.gems));
  setText("num", timeText(totals_.seconds), get("button_waiting_recovery", waiting_));
  if (engine::Text* gold = setText("text_gold", commify(totals_.gold)))
    gold->setTextColor(colour(eCashType::Gold, totals_.gold));
  if (engine::Text* stone = setText("text_yellowstone", commify(totals_.stone)))
    stone->setTextColor(colour(eCashType::YellowStone, totals_.stone));
  if (slots_) {
    slots_->SetTableViewCount(static_cast<int>((all_.size() + kRowCards - 1) / kRowCards), true);
    slots_->ViewReLoadData();
  }
  if (selected_) {
    // A queue that grows shows its first cell whole; its offset is kept from the bottom, which moves as it grows.
    selected_->SetTableViewCount(queueRows());
    selected_->ViewReLoadData();
  }
}

void GameInfirmaryTeacher::GetServerId(std::vector<CardId>& ids) const {
  // A card that has left the inventory is skipped, so the result can be shorter than the queue, or
  // even empty.
  for (const unsigned id : queue_.ids()) {
    if (const GameItem* card = inventory().FindItem(id)) ids.push_back(card->m_nSvIndex);
  }
}

// While waiting, the rows are the chosen cards and not all the injured; during a cure they are the
// cards in it.
int GameInfirmaryTeacher::queueRows() const {
  switch (mode_) {
    case Mode::Waiting: return static_cast<int>(queue_.ids().size());
    case Mode::Curing: return static_cast<int>(curing_.size());
    case Mode::Idle: break;
  }
  return 0;
}

void GameInfirmaryTeacher::CreateSlotTable() {
  slots_ = tableOver(*this, "ListView_slot");
  slots_->setCells<InfirmaryCharAddUI>(InfirmaryCharAddUI::kSize, [this](InfirmaryCharAddUI& row, int index) {
    for (int column = 0; column < kRowCards; ++column) {
      // Turns row and column into a place in the list: with four cards to a row, row 2 and column
      // 1 would be card 9. Columns past the end are passed on as null.
      const auto at = static_cast<std::size_t>(index) * kRowCards + column;
      GameItem* card = at < all_.size() ? all_[at] : nullptr;
      row.AddCard(card, column, card && queue_.contains(card->m_nIndex));
    }
  });
}

void GameInfirmaryTeacher::CreateSelectedTable() {
  selected_ = tableOver(*this, "list_view_selected");
  selected_->setCells<CureReadyCellUI>(CureReadyCellUI::kSize, [this](CureReadyCellUI& cell, int index) {
    const GameItem* card = nullptr;
    const auto at = static_cast<std::size_t>(index);
    if (mode_ == Mode::Curing && at < curing_.size()) card = curing_[at];
    // The queue stores ids only, so the card is fetched from the inventory, and the cell is left
    // alone if it is no longer there.
    if (mode_ == Mode::Waiting && at < queue_.ids().size()) card = inventory().FindItem(queue_.ids()[at]);
    if (card) cell.AddReadyCard(card->m_nIndex, card->dataId(), card->m_nGrade);
  });
}

void GameInfirmaryTeacher::InitIng() {
  setNodeVisible("select_ing", true);
  setNodeVisible("select_waiting", false);
  setText("text_gold", "0");
  setText("text_yellowstone", "0");
  if (auto* bar = get<engine::LoadingBar>("bar_progress", running_)) bar->setPercent(0);
  setText("num_time_recovery", timeText(0), running_);
  // The bar and time were set to zero first, so they do not keep old values when there is no
  // active job for the panel to show.
  RecoverEvent* job = cureJob();
  if (job && job->state != JobState::Idle) panel_.show(job);
  SetIngButton(job);
}

void GameInfirmaryTeacher::SetIngButton(const RecoverEvent* job) {
  if (job && job->state != JobState::Idle) return;  // the panel shows the buttons of a cure that runs or is due
  for (const char* name : {"button_complete", "button_ing_acc", "button_ing_cancel"})
    setNodeVisible(name, false, running_);
}

void GameInfirmaryTeacher::InitWaiting() {
  setNodeVisible("select_waiting", true);
  setNodeVisible("select_ing", false);
  setText("text_gold", "0");
  setText("text_yellowstone", "0");
  setText("num", "0", get("button_waiting_complete", waiting_));
  if (auto* list = get<engine::ListView>("ListView_slot")) list->removeAllItems();
  setText("num", timeText(0), get("button_waiting_recovery", waiting_));
  // There is no cure to follow while waiting, so the panel is given no job.
  panel_.show(nullptr);
}

void GameInfirmaryTeacher::onAutoSelect() {
  std::vector<unsigned> ids;
  ids.reserve(injured_.size());
  // The ids are offered in the order of the injured list, along with the limit.
  for (const GameItem* card : injured_) ids.push_back(card->m_nIndex);
  queue_.autoSelect(ids, maximum_);
  InjuryWaitUpdate();
}

std::vector<CardId> GameInfirmaryTeacher::patientsOrWhyNot() const {
  std::vector<CardId> ids;
  GetServerId(ids);
  if (ids.empty()) {
    // In `Waiting` mode there are injured cards but none was chosen; in the other modes nobody is
    // left to pick.
    LayerEventMgr::RunPopupMsg(mode_ == Mode::Waiting ? MessageId::NoPatientChosen : MessageId::NobodyToCure);
  }
  return ids;
}

void GameInfirmaryTeacher::onCure() {
  const std::vector<CardId> ids = patientsOrWhyNot();
  // An empty list needs no message here, because `patientsOrWhyNot` has already shown one.
  if (!ids.empty()) NNetworkItem::CharCard_Recover_Start_Send(ids, JobStart::Timed);
}

void GameInfirmaryTeacher::onAtOnceCure() {
  // During a cure, gems finish the one that is running and the queue is not looked at. Otherwise
  // they start a cure of the chosen cards that is done at once.
  if (mode_ == Mode::Curing) {
    NNetworkItem::CharCard_Recover_Complete_Send(JobFinish::WithGems);
    return;
  }
  const std::vector<CardId> ids = patientsOrWhyNot();
  if (!ids.empty()) NNetworkItem::CharCard_Recover_Start_Send(ids, JobStart::AtOnce);
}

void GameInfirmaryTeacher::InjuryCardFocusing(int /*unused*/) {
  BaseLayer* layer = ownerLayer();
  if (!layer) return;
  // The guide points at the first card of the first row. Without cards, a table or a loaded row
  // there is nothing to point at, and the black layer is turned off instead.
  auto* row = slots_ && !all_.empty() ? dynamic_cast<InfirmaryCharAddUI*>(slots_->contentAt(0)) : nullptr;
  GameCharInfirmaryCardBtnUI* card = row ? row->card(0) : nullptr;
  if (card) {
    layer->AttachGuideEffect(card->getCardFrameButton(), false, false);
  } else {
    layer->OffBlackLayerUI();
  }
}
