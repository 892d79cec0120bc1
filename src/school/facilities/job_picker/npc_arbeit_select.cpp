/*
 * Fills four rows with jobs, lets the level shown in each be stepped up and down, and sends the
 * picked job for the current slot. The nodes of each row are looked up once in init; after that a
 * row is redrawn through SetData, which reads its shownLevel. Showing the popup or setting a slot
 * puts the rows back to level 1, while hiding or clearing it removes their animations.
 */
#include "school/facilities/job_picker/npc_arbeit_select.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/util/numbers.h"
#include "data/records/school.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "fx/re_skeleton_animation.h"
#include "fx/spine_cache.h"
#include "net/requests/school/network_npc.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/cash_type.h"
#include "ui/framework/actions/time_text.h"
#include "ui/framework/layer/base_layer.h"

namespace {

constexpr int kSecondsPerMinute = 60;

}  // namespace

bool NpcArbeitSelect::init() {
  if (!InsideBgPopup::init()) return false;
  addCSS("ui/Popup/Npc_popup/Npc_ostrevan/Npc_ostrevan_arbeit_select.csb");
  for (int index = 0; index < kRows; ++index) {
    // The layout numbers its panels from 1, the rows count from 0.
    engine::Node* panel = get(fmt::format("bg_arbeit_list_{}", index + 1));
    // A missing panel leaves its row's pointers null, which SetData, CreateSpine and rowOf allow
    // for.
    if (!panel) continue;
    sSelectArbeit& row = rows_[static_cast<std::size_t>(index)];
    row.icon = get("node_arbeit_icon", panel);
    row.rewardIcon = get("node_reward_icon", panel);
    row.name = get<engine::Text>("text_arbeit_name", panel);
    row.level = get<engine::Text>("num_arbeit_level", panel);
    row.reward = get<engine::Text>("num_reward", panel);
    row.time = get<engine::Text>("num_time", panel);
    row.levelUp = addBtnFunc(
        "button_level_up", [this](engine::Widget* button) { onPlusClick(button); }, panel);
    row.levelDown = addBtnFunc(
        "button_level_down", [this](engine::Widget* button) { onMinusClick(button); }, panel);
    row.select = addBtnFunc(
        "button_select", [this](engine::Widget* button) { onSelectClick(button); }, panel);
  }
  addBtnClosePopup("button_exit");
  return true;
}

void NpcArbeitSelect::setVisible(bool visible) {
  InsideBgPopup::setVisible(visible);
  if (visible) {
    resetRows();
  } else {
    RemoveSpine();
  }
}

void NpcArbeitSelect::clear() {
  RemoveSpine();
  InsideBgPopup::clear();
}

void NpcArbeitSelect::SetSlot(int slot) {
  slot_ = slot;
  resetRows();
}

void NpcArbeitSelect::resetRows() {
  for (int index = 0; index < kRows; ++index) {
    rows_[static_cast<std::size_t>(index)].shownLevel = 1;
    SetData(index);
  }
}

// Row 2 shows job 1003 at the row's shownLevel. Where the table has no such job and level, the row
// keeps the texts and animation it had.
void NpcArbeitSelect::SetData(int index) {
  sSelectArbeit& row = rows_[static_cast<std::size_t>(index)];
  const DataArbeit* job = LobbyNpcManager::getDataArbeit(kFirstJob + index, row.shownLevel);
  if (!job) return;
  if (row.name) row.name->setText(job->name);
  if (row.level) row.level->setText(fmt::format("Lv.{}", row.shownLevel));
  // The duration is in minutes: 90 is passed on as 5400 seconds.
  if (row.time) row.time->setText(timeText(int64_t{job->duration} * kSecondsPerMinute));
  if (row.reward) row.reward->setText(commify(int64_t{job->rewardAmount}));
  // The reward's icon goes by the row, the resources in their order, whatever the job's row says its reward is.
  setAddNodeSpriteFrame(resourceIcon(index), row.rewardIcon);
  CreateSpine(job->spine, index);
}

// Loads the data under the job's spine name and loops the animation of that name with "_idle"
// added.
void NpcArbeitSelect::CreateSpine(const std::string& name, int index) {
  sSelectArbeit& row = rows_[static_cast<std::size_t>(index)];
  if (!row.icon) return;
  // Each change of level comes through here, so the old animation must go first or they would pile
  // up in the icon.
  row.icon->removeAllChildren();
  auto& spine = spines_[static_cast<std::size_t>(index)];
  // Emptied before loading, so that a row whose animation cannot be made is not counted by
  // animationCount.
  spine.reset();
  const engine::Ref<ReSkeletonAnimation> animation =
      ReSkeletonAnimation::createWithData(NSpineCache::getInstancePtr()->getData("Img/ui/effect/" + name));
  if (!animation) return;
  animation->setKeep(true);
  animation->setAnimation(0, name + "_idle", true);
  row.icon->addChild(animation);
  // A weak reference: the icon node holds the animation, and this one tells whether it still
  // lives.
  spine = animation.get();
}

void NpcArbeitSelect::RemoveSpine() {
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    if (rows_[index].icon) rows_[index].icon->removeAllChildren();
    spines_[index].reset();
  }
}

int NpcArbeitSelect::animationCount() const {
  return static_cast<int>(std::ranges::count_if(spines_, [](const auto& spine) { return spine.get() != nullptr; }));
}

// The member pointer picks which button of a row is compared, so one search serves all three
// kinds. A null button is refused, as it would otherwise match a row whose buttons were not found.
int NpcArbeitSelect::rowOf(const engine::Widget* button, engine::Button* sSelectArbeit::*which) const {
  for (int index = 0; index < kRows; ++index) {
    if (button && rows_[static_cast<std::size_t>(index)].*which == button) return index;
  }
  return -1;
}

void NpcArbeitSelect::onPlusClick(const engine::Widget* button) {
  const int index = rowOf(button, &sSelectArbeit::levelUp);
  if (index < 0) return;
  int& level = rows_[static_cast<std::size_t>(index)].shownLevel;
  // At level 25 a further tap stays at 25, and onMinusClick stops at 1 in the same way.
  level = std::min(level + 1, kTopLevel);
  SetData(index);
}

void NpcArbeitSelect::onMinusClick(const engine::Widget* button) {
  const int index = rowOf(button, &sSelectArbeit::levelDown);
  if (index < 0) return;
  int& level = rows_[static_cast<std::size_t>(index)].shownLevel;
  level = std::max(level - 1, 1);
  SetData(index);
}

void NpcArbeitSelect::onSelectClick(const engine::Widget* button) {
  const int index = rowOf(button, &sSelectArbeit::select);
  if (index < 0) return;
  // The row gives the job's number, so the third row sends 1003.
  NNetworkNpc::Npc_arbeit_equip_Send(slot_, kFirstJob + index);
  // The picker is left right after the send call; no reply is looked at here.
  if (BaseLayer* layer = ownerLayer()) layer->BackClinkUI();
}
