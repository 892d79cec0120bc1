#include "school/facilities/training/game_workbench.h"

#include <fmt/format.h>

#include <algorithm>

#include "cards/widgets/base/card_widget.h"
#include "common/node_search.h"
#include "data/normal_data_mgr.h"
#include "data/records/grades.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "net/requests/items/network_item.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "registry/cash_type.h"
#include "registry/result_code.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

constexpr engine::Color kWhite{255, 255, 255};
constexpr engine::Color kRed{230, 70, 60};

struct Cost {
  int gold = 0;
  int stone = 0;
  int seconds = 0;
};

/// The first row of the grade, in id order; a grade without one costs nothing.
Cost costOf(int grade) {
  for (const DataCommonGrade& row : gameTables().all<DataCommonGrade>()) {
    if (row.grade == grade) return {row.trainGold, row.trainStone, row.trainTime};
  }
  return {};
}

JobListOf<TrainingAndPracticeEvent>& jobsOf(JobKind kind) {
  GlobalGameEventMgr& jobs = *GlobalGameEventMgr::getInstancePtr();
  return kind == JobKind::Training ? jobs.training : jobs.practice;
}

}  // namespace

bool GameWorkbench::init() {
  if (!GameSchoolPopup::init()) return false;
  addCSS(kind_.layout, SCREEN_RANGE::Center);
  waiting_ = get("select_waiting");
  running_ = get(kind_.runningPanel);
  addBtnFunc(
      kind_.startButton, [this] { onButtonTrainning(); }, waiting_);
  addUsedJamBtnFunc(
      "button_complete", "num", [this] { onButtonTrainningComplite(); }, waiting_);
  panel_.bind(*this, running_, {.time = kind_.runningTime, .complete = {}, .gemFinish = "button_complete"},
              {.situation = kind_.situation,
               .find = [this] { return static_cast<GlobalEvent*>(selectedCard_ ? selectedJob() : nullptr); },
               .key = [](const GlobalEvent& job) { return static_cast<const TrainingAndPracticeEvent&>(job).slot; },
               .cancelName = [this](const GlobalEvent&) { return localText(kind_.cancelText); },
               .finish =
                   [kind = &kind_](int slot, JobFinish how) {
                     if (kind->characters) {
                       NNetworkItem::CharCard_Train_Complete_Send(slot, how);
                     } else {
                       NNetworkItem::ItemCard_Practice_Complete_Send(slot, how);
                     }
                   },
               .completeAs = JobFinish::WithGems});
  addBtnFunc(kind_.collectButton, [this] { panel_.complete(); });
  return true;
}

void GameWorkbench::UiEvent() {
  onEvent(kind_.cardTapped, [this](CardId card) { CardSelect(card); });
  onEvent(kind_.changed, [this] { Reflash(false); });
  onEvent(kind_.guideFocus, [this](std::optional<int>) { onFocusing(); });
}

void GameWorkbench::Start() {
  for (int slot = 0; slot < kSlots; ++slot) {
    engine::Node* button = get(fmt::format("button_slot_{}", slot + 1));
    auto* widget = addUI<GameWorkbenchSlot>();
    if (!widget) continue;
    widget->SetParentNode(*this, button, slot);
    slots_[slot] = widget;
    marks_[slot] = get(fmt::format("select_slot_{}", slot + 1));
    if (marks_[slot]) marks_[slot]->setVisible(false);
  }
  buildList();
}

void GameWorkbench::buildList() {
  list_ = GameTableViewUI::createIn(*this, kind_.listView);
  list_->setZOrder(99);
  const auto fill = [this](CGameUI& cell, int index) {
    GameItem* card = index < static_cast<int>(candidates_.size()) ? candidates_[index] : nullptr;
    cell.SetItem(card);
    if (auto* chosen = dynamic_cast<CardWidget*>(&cell); chosen && card) {
      chosen->SetChoice(card->m_nSvIndex == highlighted_);
    }
  };
  makeCells(*list_, fill);
}

void GameWorkbench::makeCells(GameTableViewUI& list, const std::function<void(CGameUI&, int)>& fill) {
  list.setCells<CGameUI>(kCellSize, [](CGameUI&, int) {});
  list.createCell = [this, fill](int index) -> engine::Ref<engine::Node> {
    engine::Ref<engine::Node> holder = engine::make<engine::Node>();
    holder->setContentSize(kCellSize);
    engine::Ref<CGameUI> cell = makeCell();
    if (!cell) return holder;
    cell->setScale(kCellScale);
    cell->setPosition({kCellSize.width / 2, kCellSize.height / 2});
    cell->setName("cell");
    holder->addChild(cell);
    fill(*cell, index);
    return holder;
  };
  list.updateCell = [fill](int index, engine::Node* holder) {
    if (auto* cell = holder ? dynamic_cast<CGameUI*>(holder->childByName("cell")) : nullptr) fill(*cell, index);
    return holder;
  };
}

TrainingAndPracticeEvent* GameWorkbench::jobOf(int slot) const {
  return GlobalGameEventMgr::getInstancePtr()->GetUsedSlotEvent(slot, kind_.jobs);
}

TrainingAndPracticeEvent& GameWorkbench::addEmptyJob(int slot) {
  TrainingAndPracticeEvent& job = jobsOf(kind_.jobs).add();
  job.kind = kind_.jobs;
  job.setTimes(0, 0);
  job.state = JobState::Idle;
  job.cardId = 0;
  job.slot = slot;
  return job;
}

GameItem* GameWorkbench::heldCard(CardId card) const {
  if (card == 0) return nullptr;
  const GameInventory& inventory = ItemManager::getInstancePtr()->inventory();
  return kind_.characters ? inventory.FindCharSvIndex(card) : inventory.FindItemSvIndex(card);
}

CardList GameWorkbench::LoadReadyCards() const {
  const GameInventory& inventory = ItemManager::getInstancePtr()->inventory();
  const CardList& cards = kind_.characters ? inventory.characters() : inventory.equipment();
  CardList ready;
  for (GameItem* card : cards) {
    const bool topOfGrade = !kind_.characters || card->GetLevel() == 5 * card->m_nGrade;
    const bool inAJob = std::ranges::any_of(
        jobsOf(kind_.jobs), [&](const TrainingAndPracticeEvent* job) { return job->cardId == card->m_nSvIndex; });
    if (card->m_nGrade <= WorkbenchKind::kTopGrade && topOfGrade &&
        card->m_nReinforce == WorkbenchKind::kTopReinforce && !inAJob) {
      ready.push_back(card);
    }
  }
  return ready;
}

void GameWorkbench::rebuildList(bool fromTheStart) {
  candidates_ = LoadReadyCards();
  setNodeVisible(kind_.emptyText, candidates_.empty());
  if (!list_) return;
  list_->SetTableViewCount(static_cast<int>(candidates_.size()), !fromTheStart);
  if (fromTheStart) {
    list_->ReLoadData();
  } else {
    list_->ViewReLoadData();
  }
}

void GameWorkbench::Reflash(bool fromTheStart) {
  int used = 0;
  for (const auto& slot : slots_) {
    if (slot) slot->UpdataSlotState();
  }
  for (const TrainingAndPracticeEvent* job : jobsOf(kind_.jobs)) {
    if (job->state == JobState::Running || job->state == JobState::Finished) ++used;
  }
  rebuildList(fromTheStart);
  setText("num", fmt::format("{}/{}", used, kSlots), get("text_2"));
  if (!fromTheStart) selectSlot(selectedSlot_);
}

void GameWorkbench::CardSelect(CardId card) {
  if (card != highlighted_) {
    highlighted_ = card;
    rebuildList(false);
    return;
  }
  TrainingAndPracticeEvent* target = selectedJob();
  if (!target || target->cardId != 0 || target->state != JobState::Idle) {
    target = nullptr;
    for (TrainingAndPracticeEvent* job : jobsOf(kind_.jobs)) {
      if (job->cardId == 0 && job->state == JobState::Idle) {
        target = job;
        break;
      }
    }
  }
  if (target) InSelectSlot(*target);
}

void GameWorkbench::InSelectSlot(TrainingAndPracticeEvent& job) {
  GameItem* card = heldCard(highlighted_);
  if (highlighted_ != 0 && (!card || !mayPlace(*card))) return;
  if (!kind_.characters && !card) return;
  job.cardId = card ? card->m_nSvIndex : 0;
  if (auto* slot = slots_[std::clamp(job.slot, 0, kSlots - 1)].get()) slot->UpdataSlotState();
  highlighted_ = 0;
  selectSlot(job.slot);
  rebuildList(false);
}

void GameWorkbench::selectSlot(int slot) {
  selectedSlot_ = std::clamp(slot, 0, kSlots - 1);
  selectedCard_ = 0;
  const TrainingAndPracticeEvent* job = selectedJob();
  GameItem* card = job ? heldCard(job->cardId) : nullptr;
  if (card) {
    selectedCard_ = card->m_nSvIndex;
    showModel(card);
    CardInfo(*card);
    if (job->state == JobState::Running) {
      SettingTrainning();
    } else if (job->state == JobState::Idle) {
      SettingReady();
    } else {
      SettingComplete();
    }
  } else {
    removeModel();
    SettingEmpty();
  }
  for (int i = 0; i < kSlots; ++i) {
    if (marks_[i]) marks_[i]->setVisible(i == selectedSlot_);
    if (auto* widget = slots_[i].get()) widget->setSelected(i == selectedSlot_);
  }
}

void GameWorkbench::showWaitingPanels() {
  if (waiting_) waiting_->setVisible(true);
  if (running_) running_->setVisible(false);
  setNodeVisible(kind_.collectButton, false);
  if (running_) setNodeVisible("button_acc_free", false, running_);
}

void GameWorkbench::SettingEmpty() {
  setModelState(0);
  showWaitingPanels();
  gold_ = stone_ = gems_ = 0;
  setTextDay("num", 0, get(kind_.startButton, waiting_));
  // Nothing is owed for an empty slot, so no price keeps the red of the card shown before.
  for (engine::Text* text : {setText("num", 0, get("button_complete", waiting_)), setText("text_gold", 0, waiting_),
                             setText("text_bluestone", 0, waiting_)}) {
    if (text) text->setTextColor(kWhite);
  }
  setGrade(0);
  setText(kind_.nameText, localText(kind_.readyText), this);
}

void GameWorkbench::SettingReady() {
  setModelState(1);
  showWaitingPanels();
  if (GameItem* card = heldCard(selectedCard_)) DrawCost(*card);
}

void GameWorkbench::SettingTrainning() {
  setModelState(2);
  if (waiting_) waiting_->setVisible(false);
  if (running_) running_->setVisible(true);
  setNodeVisible(kind_.collectButton, false);
  panel_.show(selectedJob());
}

void GameWorkbench::SettingComplete() {
  setModelState(3);
  if (waiting_) waiting_->setVisible(false);
  if (running_) running_->setVisible(false);
  setNodeVisible(kind_.collectButton, true);
}

void GameWorkbench::DrawCost(const GameItem& card) {
  const Cost cost = costOf(card.m_nGrade);
  const ItemManager& items = *ItemManager::getInstancePtr();
  gold_ = cost.gold;
  stone_ = cost.stone;
  gems_ = items.AtOnceJam(cost.seconds, cost.gold, 0, cost.stone, 0);
  const auto colour = [&](eCashType type, int price) { return items.IsUsedCash(type, price) ? kWhite : kRed; };
  if (engine::Text* text = setText("num", gems_, get("button_complete", waiting_))) {
    text->setTextColor(colour(eCashType::Gem, gems_));
  }
  setTextDay("num", cost.seconds, get(kind_.startButton, waiting_));
  if (engine::Text* text = setText("text_gold", gold_, waiting_)) text->setTextColor(colour(eCashType::Gold, gold_));
  if (engine::Text* text = setText("text_bluestone", stone_, waiting_)) {
    text->setTextColor(colour(eCashType::BlueStone, stone_));
  }
}

void GameWorkbench::setGrade(int grade) {
  const bool shown = grade != 0;
  const std::string star = localText("STRING_GRADE");
  setText("num_grade_now", shown ? fmt::format("{}{}", grade, star) : std::string{});
  setText("num_grade_next", shown ? fmt::format("{}{}", grade + 1, star) : std::string{});
  for (const std::string_view name : {std::string_view{"num_grade_now"}, std::string_view{"num_grade_next"},
                                      std::string_view{"img"}, kind_.gradeCaption}) {
    setNodeVisible(name, shown);
  }
}

void GameWorkbench::CardInfo(const GameItem& card) {
  setText(kind_.nameText, fmt::format("{} {}", card.m_pData->modifier, card.m_pData->name), this);
  setGrade(card.m_nGrade);
}

bool GameWorkbench::isCheckStart() {
  BaseLayer* layer = ownerLayer();
  if (!layer) return false;
  if (!canStart()) {
    layer->SetMsgPopup(kind_.characters ? MessageId::NoCharSelected : MessageId::NoItemSelected);
    return false;
  }
  const ItemManager& items = *ItemManager::getInstancePtr();
  if (items.GetCash(eCashType::BlueStone) < stone_) {
    LayerEventMgr::RunErrorMsg(ResultCode::NotEnoughStone);
    return false;
  }
  if (items.GetCash(eCashType::Gold) < gold_) {
    LayerEventMgr::RunErrorMsg(ResultCode::NotEnoughGold);
    return false;
  }
  return true;
}

void GameWorkbench::sendStart(JobStart type) {
  if (kind_.characters) {
    NNetworkItem::CharCard_Train_Start_Send(selectedCard_, selectedSlot_, type);
  } else {
    NNetworkItem::ItemCard_Practice_Start_Send(selectedCard_, selectedSlot_, type);
  }
}

void GameWorkbench::onButtonTrainning() {
  if (selectedCard_ == 0) return askForACard();
  if (isCheckStart()) sendStart(JobStart::Timed);
}

void GameWorkbench::onButtonTrainningComplite() {
  BaseLayer* layer = ownerLayer();
  if (selectedCard_ == 0 || !layer) return askForACard();
  if (!canStart()) {
    layer->SetMsgPopup(MessageId::NoCharSelected);
    return;
  }
  if (ItemManager::getInstancePtr()->GetCash(eCashType::Gem) < gems_) return;
  sendStart(JobStart::AtOnce);
}

void GameWorkbench::askForACard() {
  // The start buttons stand ready on an empty slot too: they say what they wait for.
  if (BaseLayer* layer = ownerLayer()) {
    layer->SetMsgPopup(kind_.characters ? MessageId::NoCharSelected : MessageId::NoItemSelected);
  }
}

void GameWorkbench::FirstSelect() {
  highlighted_ = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    const TrainingAndPracticeEvent* job = jobOf(slot);
    if (job && job->cardId != 0) {
      selectSlot(slot);
      return;
    }
  }
  selectSlot(0);
}

void GameWorkbench::ClearReadySlot() {
  for (TrainingAndPracticeEvent* job : jobsOf(kind_.jobs)) {
    if (job->state == JobState::Idle) job->cardId = 0;
  }
}

void GameWorkbench::setVisible(bool visible) {
  GameSchoolPopup::setVisible(visible);
  if (visible) {
    Reflash(true);
    FirstSelect();
  } else {
    removeModel();
    ClearReadySlot();
  }
  setAddNodeBackSprite(kind_.background, "node_bg_img");
}

void GameWorkbench::update(float dt) {
  if (!kind_.characters) return;
  sincePrice_ += dt;
  if (sincePrice_ <= 1) return;
  sincePrice_ = 0;
  const TrainingAndPracticeEvent* job = selectedJob();
  if (job && job->state == JobState::Running) panel_.writeGemPrice();
}

void GameWorkbench::onFocusing() {
  BaseLayer* layer = ownerLayer();
  if (!layer) return;
  engine::Node* holder = candidates_.empty() || !list_ ? nullptr : list_->contentAt(0);
  auto* cell = holder ? dynamic_cast<CardWidget*>(holder->childByName("cell")) : nullptr;
  if (cell && cell->getCardFrameButton()) {
    layer->AttachGuideEffect(cell->getCardFrameButton(), false, false);
  } else {
    layer->OffBlackLayerUI();
  }
}
