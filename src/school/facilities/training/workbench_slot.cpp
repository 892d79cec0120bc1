#include "school/facilities/training/workbench_slot.h"

#include <fmt/format.h>

#include "common/node_search.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "player/cards/game_item.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "school/facilities/training/game_workbench.h"

bool GameWorkbenchSlot::isOpen(int slot, int staffLevel) {
  return slot >= 0 && slot < static_cast<int>(WorkbenchKind::kOpenLevels.size()) &&
         staffLevel >= WorkbenchKind::kOpenLevels[slot];
}

void GameWorkbenchSlot::SetParentNode(GameWorkbench& owner, engine::Node* button, int slot) {
  owner_ = &owner;
  kind_ = &owner.kind();
  button_ = button;
  slot_ = slot;
  if (auto* widget = dynamic_cast<engine::Button*>(button)) hookButton(widget, [this] { onButtonClick(); });
  show(State::Rock);
  StateRock();
}

TrainingAndPracticeEvent* GameWorkbenchSlot::job() const {
  return GlobalGameEventMgr::getInstancePtr()->GetUsedSlotEvent(slot_, kind_->jobs);
}

void GameWorkbenchSlot::show(State state) {
  state_ = state;
  setNodeVisible("node_rock", state == State::Rock, button_);
  setNodeVisible("node_empty", state == State::Empty, button_);
  setNodeVisible(kind_->slotWork, state == State::Ing, button_);
}

void GameWorkbenchSlot::UpdataSlotState() {
  if (!kind_) return;
  TrainingAndPracticeEvent* current = job();
  if (!isOpen(slot_, LobbyNpcManager::getInstancePtr()->npcLevel(kind_->npc))) {
    show(State::Rock);
    StateRock();
  } else if (!current) {
    // The gym keeps a job for every open slot; the workshop makes one when an empty slot is touched.
    GameWorkbench* owner = owner_;
    if (kind_->characters && owner) owner->addEmptyJob(slot_);
    show(State::Empty);
  } else if (current->state != JobState::Idle || current->cardId != 0) {
    show(State::Ing);
    StateIng();
  } else {
    show(State::Empty);
  }
}

void GameWorkbenchSlot::StateRock() {
  setText("num_open_level", fmt::format("Lv. {}", WorkbenchKind::kOpenLevels[slot_]), button_);
}

void GameWorkbenchSlot::StateIng() {
  const TrainingAndPracticeEvent* current = job();
  engine::Node* work = getChildByName_Tarvo(kind_->slotWork, button_);
  if (!current || !work) return;
  const bool started = current->state == JobState::Running || current->state == JobState::Finished;
  auto* time = get<engine::Text>("num_time", work);
  auto* bar = get<engine::LoadingBar>("time_progress", work);
  setNodeVisible("num_time", started, work);
  setNodeVisible("time_progress", started, work);
  setNodeVisible("bg_progress", started, work);
  setNodeVisible("text_ready", !started, work);
  setNodeVisible("progress_free", false, work);
  if (started) {
    RemainTimeAction(time, current->secondsLeft());
    RemainTimeFreeChangeProgress(bar, current->secondsLeft(), current->period, time, nullptr, {});
  } else if (bar) {
    bar->stopAllActions();
  }
  SetIngCard();
}

void GameWorkbenchSlot::SetIngCard() {
  const TrainingAndPracticeEvent* current = job();
  GameWorkbench* owner = owner_;
  GameItem* card = current && owner ? owner->heldCard(current->cardId) : nullptr;
  if (!card) {
    show(State::Empty);
    return;
  }
  engine::Node* work = getChildByName_Tarvo(kind_->slotWork, button_);
  for (int star = 1; star <= WorkbenchKind::kTopGrade; ++star) {
    setNodeVisible(fmt::format("star_{}", star), star <= card->m_nGrade, work);
  }
  setText("text_modify", card->m_pData->modifier, work);
  setText(kind_->nameText, card->m_pData->name, work);
  setRepresent(getChildByName_Tarvo(kind_->slotPicture, work), static_cast<int>(card->m_pData->id), !kind_->characters);
}

void GameWorkbenchSlot::onButtonClick() {
  GameWorkbench* owner = owner_;
  if (!owner) return;
  if (!selected_) {
    owner->selectSlot(slot_);
    return;
  }
  switch (state_) {
    case State::Rock: break;
    case State::Empty: ClickEmpty(); break;
    case State::Ing: ClickIng(); break;
  }
}

void GameWorkbenchSlot::ClickEmpty() {
  GameWorkbench* owner = owner_;
  TrainingAndPracticeEvent* current = job();
  if (!current && !kind_->characters) current = &owner->addEmptyJob(slot_);
  if (current) owner->InSelectSlot(*current);
}

void GameWorkbenchSlot::ClickIng() {
  TrainingAndPracticeEvent* current = job();
  GameWorkbench* owner = owner_;
  if (!current || current->state != JobState::Idle || current->cardId == 0) return;
  const CardId card = std::exchange(current->cardId, 0);
  owner->CardSelect(card);
  owner->selectSlot(slot_);
  UpdataSlotState();
}
