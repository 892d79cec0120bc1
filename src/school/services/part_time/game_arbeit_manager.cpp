/*
 * Runs a board of job slots and the animated effect behind them. Each slot works out its own
 * display from the job data; the board then reads those displays to choose its animation and to
 * find an empty slot. So the slots must be updated before the effect, both when the popup is shown
 * and when ArbeitChanged arrives. Hiding the popup hides the slots and removes the effect, which
 * is made again at the next showing.
 */
#include "school/services/part_time/game_arbeit_manager.h"

#include <fmt/format.h>

#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "player/school/lobby_npc_manager.h"
#include "school/services/part_time/game_arbeit_slot.h"

namespace {

constexpr const char* kIdle = "ui_fx_albabg_idle";
constexpr const char* kAction = "ui_fx_albabg_action";

}  // namespace

bool GameArbeitManager::init() {
  if (!GameSchoolPopup::init()) return false;
  addCSS("ui/Popup/Npc_popup/Npc_ostrevan/Npc_ostrevan_arbeit.csb");
  effectHolder_ = get("node_spine_effect");
  addBtnFunc("button_notes", &GameArbeitManager::onNotes);
  return true;
}

// Slots are tried in board order: with the first at work and the second and third empty, the
// second gets the job. Locked slots do not count as empty.
void GameArbeitManager::onNotes() {
  for (GameArbeitSlot* slot : slots_) {
    if (slot && slot->display() == GameArbeitSlot::Display::Empty) return slot->chooseJob();
  }
  LayerEventMgr::RunPopupMsg(MessageId::NoEmptyJobSlot);
}

void GameArbeitManager::Start() {
  GameSchoolPopup::Start();
  for (int index = 0; index < kSlots; ++index) {
    engine::Node* frame = get(fmt::format("button_slot_{}", index + 1));
    const engine::Ref<GameArbeitSlot> slot = CreateUI<GameArbeitSlot>(ownerLayer());
    if (!slot) continue;
    slot->UiEvent();
    // Start fills the slot's table of state handlers, which SetParentNode already uses to show the
    // slot as locked, so it must come first.
    slot->Start();
    slot->setOwner(this);
    slot->SetParentNode(frame, index);
    addChild(slot);
    // The array only points at the slot; being a child of the popup keeps it alive after the local
    // reference ends.
    slots_[static_cast<std::size_t>(index)] = slot.get();
  }
}

void GameArbeitManager::UiEvent() {
  onEvent(EventId::ArbeitChanged, &GameArbeitManager::arbeitRefresh);
}

void GameArbeitManager::arbeitRefresh() {
  SetSlotState();
  SpainAniState();
}

void GameArbeitManager::setVisible(bool visible) {
  GameSchoolPopup::setVisible(visible);
  if (visible) {
    SetSlotState();
    CreateSpine();
  } else {
    HideSlotState();
    RemoveSpine();
  }
}

void GameArbeitManager::clear() {
  RemoveSpine();
  GameSchoolPopup::clear();
}

void GameArbeitManager::SetSlotState() {
  // The staff level is read once per update, and each slot compares it with its own opening level.
  const int level = LobbyNpcManager::getInstancePtr()->npcLevel(SchoolNpc::Arbeit);
  for (GameArbeitSlot* slot : slots_) {
    if (!slot) continue;
    slot->setVisible(true);
    slot->SetSlotState(level);
  }
}

void GameArbeitManager::HideSlotState() {
  for (GameArbeitSlot* slot : slots_) {
    if (slot) slot->setVisible(false);
  }
}

void GameArbeitManager::SpainAniState() {
  ReSkeletonAnimation* effect = background_.get();
  if (!effect) return;
  // Only a running job counts as work. A board with nothing but level-ups and waiting rewards
  // stays idle.
  bool working = false;
  for (const GameArbeitSlot* slot : slots_)
    working = working || (slot && slot->display() == GameArbeitSlot::Display::Ing);
  effect->setAnimation(0, working ? kAction : kIdle, true);
}

void GameArbeitManager::CreateSpine() {
  // The effect is held weakly, so one that was destroyed elsewhere reads as null and is made
  // again, while a living one is kept and only gets its animation chosen.
  if (!background_ && effectHolder_)
    background_ = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(kIdle, effectHolder_);
  SpainAniState();
}

// Calling this without an effect does nothing, so hiding and clearing may both do it.
void GameArbeitManager::RemoveSpine() {
  if (ReSkeletonAnimation* effect = background_.get()) effect->removeFromParent();
  background_.reset();
}

ReSkeletonAnimation* GameArbeitManager::background() const {
  return background_.get();
}
