/*
 * Runs the speed-up popup of a march, on top of the consumables popup. The march's end and length
 * come in through SetGlobalEvent, or as fresh numbers with a MarchSpedUp event, and drawTime puts
 * them on the text and the bar. Unlike GameAccelPopup it has no gem price and no finish button.
 */
#include "shop/speedup/game_move_accel_popup.h"

#include <algorithm>

#include "common/util/calendar.h"
#include "data/records/supplies.h"
#include "data/string_table.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/global_event.h"
#include "shop/speedup/accel_completion.h"

namespace {

/// As the data files and the string table write it.
std::string_view consumeTypeName(ConsumeType type) {
// The list macro expands this into one case for each kind, so a kind added to the list gets its
// name here without an edit.
#define CORVANE_NAME_OF(name, value, text) \
  case ConsumeType::name: return text;
  switch (type) {
    CORVANE_CONSUME_TYPES(CORVANE_NAME_OF)
    default: return "eConsume_Move_Accel";
  }
#undef CORVANE_NAME_OF
}

}  // namespace

bool GameMoveAccelPopup::init() {
  return GameUseConsumePopup::init();
}

void GameMoveAccelPopup::UiEvent() {
  GameUseConsumePopup::UiEvent();
  onEvent(EventId::MarchSpedUp, [this](int total, int remaining) {
    total_ = total;
    remaining_ = remaining;
    // Set before SetReflash, which redraws from these fields.
    end_ = getClock() + remaining;
    SetReflash();
  });
}

void GameMoveAccelPopup::SetTitle() {
  setText("title_work", localText(consumeTypeName(type_)));
}

void GameMoveAccelPopup::LoadList() {
  // With no situation the list holds the popup's own kind; with one, it holds the general
  // speed-ups alone.
  const std::vector<ConsumeType> kinds =
      situation_ == AccelSituation::None ? std::vector{type_} : std::vector{ConsumeType::AllTimeAccel};
  auto& list = items_;
  list.clear();
  for (CConsumeItem* item : ItemManager::getInstancePtr()->consumeBag().GetConsumeList(ConsumeCategory::TimeAccel)) {
    if (std::ranges::find(kinds, item->data->consumeKind) != kinds.end()) list.push_back(item);
  }
}

void GameMoveAccelPopup::SetGlobalEvent(GlobalEvent* job) {
  if (job) {
    end_ = job->endTime;
    total_ = job->period;
    remaining_ = static_cast<int>(end_ - getClock());
    job->setSecondsLeft(remaining_);
  } else {
    // Zeros make drawTime below clear the text and bar of an earlier march.
    remaining_ = total_ = 0;
    end_ = 0;
  }
  drawTime();
}

void GameMoveAccelPopup::drawTime() {
  RemainTimeAction(get<engine::Text>("num_time"), remaining_);
  RemainTimeProgress(get<engine::LoadingBar>("progressbar"), remaining_, total_);
}

void GameMoveAccelPopup::SetReflash() {
  GameUseConsumePopup::SetReflash();
  drawTime();
}
