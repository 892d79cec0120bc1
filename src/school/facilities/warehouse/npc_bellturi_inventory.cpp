/*
 * Draws one safe box from three sources: the school manager's records, the level table and the
 * running jobs. `setInvenType` picks the kind and draws everything, while `inventoryRefresh`
 * rereads the records and redraws only what depends on them. Both go through `readRecords` before
 * `setStateUI`, which picks one of three looks: at the keeper's level, levelling up or waiting.
 * The level-up button only sends a request, so the look changes when the records are next read.
 */
#include "school/facilities/warehouse/npc_bellturi_inventory.h"

#include <algorithm>
#include <array>

#include "common/util/numbers.h"
#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "net/requests/school/network_npc.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "registry/accel_situation.h"
#include "registry/cash_type.h"
#include "ui/framework/actions/time_text.h"
#include "ui/framework/base/theme_colors.h"

namespace {

/// By the box's resource, which also gives its currency and icon.
struct BoxKind {
  const char* name;
  const char* title;
  const char* box;
};

// Indexed by kind, in the same order as the amounts in `protectedAmount`; the two must be changed
// together.
constexpr std::array<BoxKind, NpcBellturiInventory::kKindCount> kKinds{{
    {"STRING_INVEN_GOLD", "STRING_INVEN_VALUE_GOLD", "ui_icon_protect_gold.png"},
    {"STRING_INVEN_RED", "STRING_INVEN_VALUE_RED", "ui_icon_protect_redstone.png"},
    {"STRING_INVEN_BLUE", "STRING_INVEN_VALUE_BLUE", "ui_icon_protect_bluestone.png"},
    {"STRING_INVEN_YELLOW", "STRING_INVEN_VALUE_YELLOW", "ui_icon_protect_yellowstone.png"},
}};

constexpr engine::Color kAffordable{255, 255, 255};

/// The keeper's top level, from the staff's table.
int topKeeperLevel() {
  const auto* keeper = gameTables().GetNormalData<NpcData>(toInt(SchoolNpc::Warehouse));
  return keeper ? keeper->npcMaxLevel : 0;
}

// Clamped so that the index stays inside the table: -1 reads the gold entry and 9 the yellow one.
const BoxKind& kindOf(int kind) {
  return kKinds[static_cast<std::size_t>(std::clamp(kind, 0, NpcBellturiInventory::kKindCount - 1))];
}

int protectedAmount(const DataNpcBellTuri& level, int kind) {
  const std::array amounts{level.capacityGold, level.capacityRed, level.capacityBlue, level.capacityYellow};
  return amounts[static_cast<std::size_t>(std::clamp(kind, 0, NpcBellturiInventory::kKindCount - 1))];
}

}  // namespace

// With the number 4, "Need %d of %d" becomes "Need 4 of %d". The 2 added to the place skips the
// marker itself, and a text without a marker comes back unchanged.
std::string NpcBellturiInventory::fillFirstNumber(std::string_view text, int number) {
  const std::size_t place = text.find("%d");
  if (place == std::string_view::npos) return std::string{text};
  std::string filled{text.substr(0, place)};
  filled += std::to_string(number);
  filled += text.substr(place + 2);
  return filled;
}

bool NpcBellturiInventory::init() {
  addCSS("ui/Popup/Npc_popup/Npc_bellturi/Npc_bellturi_safe_box.csb");
  levelUpButton_ = addBtnFunc("button_levelup_ok", &NpcBellturiInventory::onButtonLevelUp);
  // The buttons look the box's job up at the touch, and tell the speed-up popup which box it is.
  levelling_.bind(
      *this, get("node_levelup_ing"), {.time = "num_levelup", .bar = "progress_bar"},
      {.situation = AccelSituation::Warehouse,
       .find = [this] { return static_cast<GlobalEvent*>(findJob()); },
       .key = [](const GlobalEvent& job) { return static_cast<const InventoryEvent&>(job).slot; },
       .cancelName = [](const GlobalEvent&) { return localText("STRING_WAREHOUSE_LVUP"); },
       .finish = [](int kind, JobFinish how) { NNetworkNpc::Npc_warehouse_lvup_complete_Send(kind, how); }});
  // `setStateUI` hides these again at each redraw, except "button_complete", which this class
  // hides only here.
  for (const char* name : {"node_levelup_ing", "node_max_level", "node_base", "button_levelup_ok", "button_levelup_no",
                           "button_complete"}) {
    setNodeVisible(name, false);
  }
  return true;
}

// Also serves as the panel's lookup, so the job its `key` callback casts to `InventoryEvent`
// really is one. Null means that no level-up runs for this kind.
InventoryEvent* NpcBellturiInventory::findJob() const {
  for (InventoryEvent* job : GlobalGameEventMgr::getInstancePtr()->warehouse) {
    if (job->slot == kind_) return job;
  }
  return nullptr;
}

// Goes by `kind_`, so that must be set first. The keeper and the box are reset before the search,
// so a record that has gone leaves no old values behind. The level row comes last because
// `boxLevel` reads the box just found, or gives 0 without one.
void NpcBellturiInventory::readRecords() {
  LobbyNpcManager& school = *LobbyNpcManager::getInstancePtr();
  keeper_ = {};
  if (const sLobbyNpcInfo* keeper = school.npcInfo(SchoolNpc::Warehouse)) keeper_ = *keeper;
  box_.reset();
  for (const sWarehouseInfo& box : school.warehouse()) {
    if (box.slot == kind_) box_ = box;
  }
  level_ = gameTables().probe<DataNpcBellTuri>(boxLevel());
}

void NpcBellturiInventory::setInvenType(int kind) {
  kind_ = kind;
  setText("safe_box_name", localText(kindOf(kind).name));
  setText("title_safe", localText(kindOf(kind).title));
  job_ = findJob();
  readRecords();
  setStateUI();
  setInvenImage();
  setInvenSetting();
}

void NpcBellturiInventory::inventoryRefresh() {
  readRecords();
  setStateUI();
  setInvenSetting();
}

void NpcBellturiInventory::setStateUI() {
  for (const char* name :
       {"node_levelup_ing", "node_max_level", "node_base", "button_levelup_ok", "button_levelup_no"}) {
    setNodeVisible(name, false);
  }
  // A box that the server has not told of is in none of its states.
  if (!box_) return;
  // Tested before the job state, so a box level with the keeper shows the limit whatever its state
  // says.
  if (box_->level == keeper_.level) {
    setNodeVisible("node_max_level", true);
    setNodeVisible("button_levelup_no", true);
    setLimitUI();
  } else if (box_->state == JobState::Running) {
    setNodeVisible("node_levelup_ing", true);
    setLevelingUI();
  } else if (box_->state == JobState::Idle) {
    setNodeVisible("node_base", true);
    setNodeVisible("button_levelup_ok", true);
    setWaitingUI();
  }
}

void NpcBellturiInventory::setInvenImage() {
  setAddNodeSpriteFrame(kindOf(kind_).box, get("node_img"));
  setAddNodeSpriteFrame(resourceIcon(kind_), get("node_icon"));
}

void NpcBellturiInventory::setInvenSetting() {
  setText("safe_box_level", "Lv." + std::to_string(boxLevel()));
  setText("num_safe", level_ ? commify(protectedAmount(*level_, kind_)) : std::string{});
}

// A keeper at level 4 with a top level of 10 gives the text asking for level 5; a keeper at the
// top gets the other text, which takes no number.
void NpcBellturiInventory::setLimitUI() {
  // The text comes from a table that can be patched, so it is filled, never used as a format.
  setText("text_condition", keeper_.level < topKeeperLevel()
                                ? fillFirstNumber(localText("STRING_BELLTURI_NEED_LEVELUP"), keeper_.level + 1)
                                : localText("eWORLD_RESOURCE_SAFE_LEVEL"));
}

void NpcBellturiInventory::setWaitingUI() {
  // Gold has its own price, and the three stones share one. Without a level row the price counts
  // as 0, but the label stays blank.
  const int price = !level_ ? 0 : kind_ == 0 ? level_->upgradeGold : level_->upgradeStone;
  engine::Text* priceText = setText("resource_num", level_ ? std::to_string(price) : std::string{});
  if (priceText) {
    // Holding exactly the price is enough: 500 held against a price of 500 keeps the affordable
    // colour.
    const bool held = ItemManager::getInstancePtr()->GetCash(resourceCurrency(kind_)) >= price;
    priceText->setTextColor(held ? kAffordable : tooDearColor());
  }
  // Widened before the multiplication so that the product is worked out in 64 bits; 90 minutes
  // become 5400 seconds.
  setText("time_num", level_ ? timeText(int64_t{level_->upgradeMinutes} * 60) : std::string{});
  // `setLevelingUI` may have left a countdown running on this same bar.
  RemainTimeFreeChangeStop(get<engine::LoadingBar>("progress_bar"));
}

// A job found in the job list is handed to the panel. Without one, the time and bar count down
// from the seconds in the box's record, so a running box still shows its progress.
void NpcBellturiInventory::setLevelingUI() {
  job_ = findJob();
  auto* time = get<engine::Text>("num_levelup");
  auto* bar = get<engine::LoadingBar>("progress_bar");
  if (const InventoryEvent* job = job_.get()) {
    levelling_.show(job);
    return;
  }
  if (!box_) return;
  RemainTimeAction(time, box_->remainingSeconds);
  RemainTimeProgress(bar, box_->remainingSeconds, box_->totalSeconds);
}

// Buttons

void NpcBellturiInventory::onButtonLevelUp() {
  NNetworkNpc::Npc_warehouse_lvup_start_Send(kind_);
}
