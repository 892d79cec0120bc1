/*
 * Binds table rows to nine slots, prices the chosen soldier for a chosen count and sends the
 * recruit request. Start fills the slots, and selecting one copies its row pointer into selected_,
 * which the details, prices, figure and request all read. SetUI rereads the bonuses, resets the
 * count and redraws. The slider and the step buttons then change count_ and pass through
 * IdleSliderUpdate, which leaves the totals in gold_, stone_ and seconds_. While a recruitment job
 * exists, SetBottom shows the work panel in place of the idle one. A slot yields no soldier until
 * SetSlotInfo has run.
 */
#include "school/services/recruit/game_soldier_quellarinast.h"

#include <fmt/format.h>

#include "common/util/numbers.h"
#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "data/string_table.h"
#include "data/table_set.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "net/requests/school/network_soldier.h"
#include "net/requests/world/network_world.h"
#include "player/item_manager.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/cash_type.h"
#include "registry/result_code.h"
#include "school/services/model/recruit_count.h"
#include "ui/framework/actions/time_text.h"
#include "ui/framework/base/theme_colors.h"
#include "ui/framework/layer/base_layer.h"
#include "world/map/model/world_affect_manager.h"

namespace {

constexpr engine::Color kWhite{255, 255, 255};

// What differs between the three soldier kinds: the icon, the stone they cost, and the world
// bonuses that open their second and third tiers.
struct SoldierKind {
  const char* typeIcon;
  eCashType stone;
  WorldAffectType secondTier;
  WorldAffectType thirdTier;
};

// Indexed by the numeric value of soldierType and by the slot column alike, so the rows must stay
// in the order of that enum. A row out of place would charge the wrong stone and unlock the wrong
// column.
constexpr std::array<SoldierKind, GameSoldierQuellarinast::kKinds> kSoldierKinds{{
    {"ui_icon_pchp_roc.png", eCashType::BlueStone, WorldAffectType::SoldierRockSecondTier,
     WorldAffectType::SoldierRockThirdTier},
    {"ui_icon_pchp_sci.png", eCashType::RedStone, WorldAffectType::SoldierScissorSecondTier,
     WorldAffectType::SoldierScissorThirdTier},
    {"ui_icon_pchp_pap.png", eCashType::YellowStone, WorldAffectType::SoldierPaperSecondTier,
     WorldAffectType::SoldierPaperThirdTier},
}};

const SoldierKind& kindOf(const DataSolder& soldier) {
  return kSoldierKinds[static_cast<std::size_t>(soldier.soldierType)];
}

// Guards both index calculations. slot() computes (tier - 1) * 3 + kind, so tier 3 with kind 2
// gives 8, the last of the nine places, while tier 0 or kind 3 would point to a wrong place or
// outside the array.
bool validSlot(const DataSolder& soldier) {
  const int kind = static_cast<int>(soldier.soldierType);
  return soldier.soldierTier >= 1 && soldier.soldierTier <= GameSoldierQuellarinast::kTiers && kind >= 0 &&
         kind < GameSoldierQuellarinast::kKinds;
}

// Null when no recruitment is running; SetBottom relies on that to choose the panel.
GuildSoldierRecuitEvent* recruitJob() {
  return GlobalGameEventMgr::getInstancePtr()->soldierRecruit.first();
}

}  // namespace

bool GameSoldierQuellarinast::init() {
  if (!GameSchoolPopup::init()) return false;
  addCSS("ui/Popup/Npc_popup/Npc_quellarin/Npc_quellarin_base.csb");
  idle_ = get("node_idle");
  work_ = get("node_work");
  for (int tier = 1; tier <= kTiers; ++tier) {
    for (int kind = 0; kind < kKinds; ++kind) {
      Slot& place = slot(tier, kind);
      place.frame = get(fmt::format("select_slot_{}_{}", tier, kind));
      place.button = addBtnFunc(fmt::format("button_tier_{}_{}", tier, kind), &GameSoldierQuellarinast::onSlotSelect);
      // The lock and notice nodes have the same names in every slot, so they are looked up below
      // the slot's own button.
      place.lock = get("node_lock", place.button);
      place.notice = get("notice_condition", place.button);
    }
  }
  slider_ = get<engine::Slider>("slidebar_recruit");
  if (slider_) {
    slider_->setCallback([this](engine::Slider*, engine::SliderEvent event) {
      if (event == engine::SliderEvent::PercentChanged) sliderEvent();
    });
  }
  addBtnFunc("button_minus", [this] { step(-1); });
  addBtnFunc("button_plus", [this] { step(1); });
  addBtnFunc("button_recruit", &GameSoldierQuellarinast::onRecruit);
  addUsedJamBtnFunc(
      "button_finish", "num_gem", [this] { onAtonceRecruit(); }, idle_);
  // The time and bar names stay empty because SetBottom starts the countdown and the progress bar
  // itself. The job is found through a callback, so none has to exist when the screen is built.
  // The finish callback can ignore the job's number, since the request carries only the way of
  // finishing.
  panel_.bind(*this, work_, {.time = {}, .bar = {}, .speedUp = "button_acc"},
              {.situation = AccelSituation::Recruitment,
               .find = [] { return static_cast<GlobalEvent*>(recruitJob()); },
               .cancelName = [](const GlobalEvent&) { return localText("STRING_INFO_TITLE_SOLIDER"); },
               .finish = [](int, JobFinish how) { NNetworkSoldier::Soldier_Recruit_Complete_Send(how); }});
  setNodeVisible("button_acc_free", false);
  setNodeVisible("progress_free", false);
  return true;
}

// A change in the recruitment runs the whole of SetUI, which keeps the selected soldier but puts
// the count back to zero.
void GameSoldierQuellarinast::UiEvent() {
  onEvent(EventId::RecruitmentChanged, &GameSoldierQuellarinast::onQuellarinastRefresh);
}

void GameSoldierQuellarinast::Start() {
  GameSchoolPopup::Start();
  SetSlotInfo();
}

// Each showing starts again at tier 1 of the first kind with a count of zero. The slot is selected
// before SetUI, because the details and prices drawn there read selected_. Hiding removes the
// figure.
void GameSoldierQuellarinast::setVisible(bool visible) {
  GameSchoolPopup::setVisible(visible);
  if (visible) {
    SetSelectSlot(slot(1, 0).button);
    SetUI();
    CreateSpine();
  } else {
    figure_.remove();
  }
  setAddNodeBackSprite("ui_board_crewbg_0.png", "node_bg_img");
}

void GameSoldierQuellarinast::clear() {
  figure_.remove();
  GameSchoolPopup::clear();
}

// Slots keep pointers to the table's rows, not copies, so the rows must stay where they are while
// the screen lives. The prices and time written here are the row's plain values; bonuses enter
// only in IdleSliderUpdate. If two rows share a tier and kind, the later one wins.
void GameSoldierQuellarinast::SetSlotInfo() {
  for (const DataSolder& soldier : gameTables().all<DataSolder>()) {
    if (!validSlot(soldier)) continue;
    Slot& place = slot(soldier.soldierTier, static_cast<int>(soldier.soldierType));
    place.soldier = &soldier;
    engine::Node* button = place.button;
    if (!button) continue;
    setText("text_name", soldier.soldierName, button);
    setText("num_gold_condition", commify(int64_t{soldier.recruitGold}), button);
    setText("num_stone_condition", commify(int64_t{soldier.recruitStone}), button);
    setText("num_time_condition", timeText(soldier.recruitSeconds), button);
    const SoldierKind& kind = kindOf(soldier);
    setAddNodeSpriteFrame(kind.typeIcon, get("node_soldier_type_icon", button));
    setAddNodeSpriteFrame(soldier.soldierIcon + ".png", get("node_soldier_img", button));
    setAddNodeSpriteFrame(cashIcon(kind.stone), get("node_stone_condition", button));
  }
}

void GameSoldierQuellarinast::SetSelectSlot(const engine::Widget* button) {
  const Slot* chosen = nullptr;
  for (Slot& place : slots_) {
    // The null test keeps a null button from matching slots whose own button was not found. With
    // no match every frame is hidden and selected_ keeps its former value.
    const bool match = button && place.button == button;
    if (place.frame) place.frame->setVisible(match);
    if (match) chosen = &place;
  }
  if (chosen) selected_ = chosen->soldier;
}

// The count survives a change of slot, so IdleSliderUpdate prices the same number of the new
// soldier.
void GameSoldierQuellarinast::onSlotSelect(engine::Widget* button) {
  SetSelectSlot(button);
  SetSelectInfo();
  CreateSpine();
  IdleSliderUpdate();
}

// SetMaxSoldier comes first because it sets the maximum, the zero count and the bonuses that the
// later steps read. SetBottom comes last and reprices the idle panel when no job is running.
void GameSoldierQuellarinast::SetUI() {
  SetMaxSoldier();
  SetSlider();
  SetSlotOpen();
  SetHoldSoldier();
  SetSelectInfo();
  SetBottom();
}

// The cost and speed bonuses are stored here, so slider moves reuse them, and a changed bonus
// takes effect at the next SetUI. The capacity is shown with its fraction cut off, while
// recruit::maximum gets the full float.
void GameSoldierQuellarinast::SetMaxSoldier() {
  const int held = NNetworkWorld::getInstancePtr()->GetHoldMax();
  const float capacity = worldBonus(WorldAffectType::SoldierRecruitNumMaxPlus);
  maximum_ = recruit::maximum(held, capacity, worldBonus(WorldAffectType::SoldierRecruitNumPlus));
  count_ = 0;
  setText("num_max_soldier", fmt::format("{}/{}", held, static_cast<int>(capacity)));
  costBonus_ = worldBonus(WorldAffectType::SoldierRecruitCostMinus);
  speedBonus_ = worldBonus(WorldAffectType::SoldierRecruitSpeedPlus);
}

// Carries count_ to the slider, the reverse of sliderEvent, which derives count_ from the slider.
void GameSoldierQuellarinast::SetSlider() {
  if (slider_) slider_->setPercent(recruit::sliderPercent(count_, maximum_));
  setText("num_recruit", count_, idle_);
}

void GameSoldierQuellarinast::SetSlotOpen() {
  for (int tier = 1; tier <= kTiers; ++tier) {
    for (int kind = 0; kind < kKinds; ++kind) {
      const SoldierKind& bonuses = kSoldierKinds[static_cast<std::size_t>(kind)];
      // Tier 1 is open from the start; a higher tier is locked while its kind's bonus is 0. For
      // tier 3 and kind 1 the bonus read is SoldierScissorThirdTier. This only shows or hides the
      // marks: the refusal to recruit comes from researchMissing.
      const bool locked = tier > 1 && worldBonus(tier == 2 ? bonuses.secondTier : bonuses.thirdTier) == 0;
      const Slot& place = slot(tier, kind);
      if (place.lock) place.lock->setVisible(locked);
      if (place.notice) place.notice->setVisible(locked);
    }
  }
}

void GameSoldierQuellarinast::SetHoldSoldier() {
  NNetworkWorld& world = *NNetworkWorld::getInstancePtr();
  for (int tier = 1; tier <= kTiers; ++tier) {
    engine::Node* line = find<engine::Node>(fmt::format("node_tier_{}_num", tier));
    if (!line) continue;
    for (int kind = 0; kind < kKinds; ++kind) {
      // GetSoldierInfo is called with tiers counted from 0, while slots and node names count from
      // 1. The labels count kinds from 1 too, so tier 2 with kind 0 reads entry (1, 0) into
      // num_soldier_1 of node_tier_2_num.
      const sSoldierInfo* entry = world.GetSoldierInfo(tier - 1, kind);
      const std::string text = entry ? fmt::format("{}/{}", entry->available(), entry->nHold) : "0/0";
      setText(fmt::format("num_soldier_{}", kind + 1), text, line);
    }
  }
}

void GameSoldierQuellarinast::SetSelectInfo() {
  if (!selected_) {
    for (const char* name : {"text_soldier_name", "num_soldier_atk", "num_soldier_def", "num_soldier_hp"})
      setText(name, "");
    if (engine::Node* icon = get("node_stone_icon")) icon->removeAllChildren();
    return;
  }
  setText("num_recruit_soldier", maximum_);
  setText("text_soldier_name", selected_->soldierName);
  setText("num_soldier_atk", static_cast<int>(selected_->baseAtk));
  setText("num_soldier_def", static_cast<int>(selected_->baseDef));
  setText("num_soldier_hp", static_cast<int>(selected_->baseHp));
  setAddNodeSpriteFrame(cashIcon(kindOf(*selected_).stone), get("node_stone_icon"));
}

void GameSoldierQuellarinast::IdleSliderUpdate() {
  if (!selected_) {
    // An empty place has no costs, and the soldier chosen before it must not seem to be on offer.
    for (const char* name : {"num_gold", "num_stone"}) setText(name, "");
    setText("num_time", "", idle_);
    setText("num_gem", "", get("button_finish", idle_));
    return;
  }
  setText("num_recruit", count_, idle_);
  const ItemManager& items = *ItemManager::getInstancePtr();
  const SoldierKind& kind = kindOf(*selected_);
  // The totals stay in members because onRecruit later tests stone_. They must therefore be
  // recomputed whenever the count or the soldier changes.
  gold_ = recruit::cost(selected_->recruitGold, count_, costBonus_);
  stone_ = recruit::cost(selected_->recruitStone, count_, costBonus_);
  seconds_ = recruit::cost(selected_->recruitSeconds, count_, speedBonus_);
  if (engine::Text* text = setText("num_gold", commify(gold_)))
    text->setTextColor(items.IsUsedCash(eCashType::Gold, gold_) ? kWhite : tooDearColor());
  if (engine::Text* text = setText("num_stone", commify(stone_)))
    text->setTextColor(items.IsUsedCash(kind.stone, stone_) ? kWhite : tooDearColor());
  setText("num_time", timeText(seconds_), idle_);
  // A soldier costs one colour of stone, but AtOnceJam takes all three. For a scissor soldier
  // needing 300 stones, red is 300 while blue and yellow are 0.
  const int64_t red = kind.stone == eCashType::RedStone ? stone_ : 0;
  const int64_t blue = kind.stone == eCashType::BlueStone ? stone_ : 0;
  const int64_t yellow = kind.stone == eCashType::YellowStone ? stone_ : 0;
  const int gems = items.AtOnceJam(static_cast<int>(seconds_), gold_, red, blue, yellow);
  setText("num_gem", gems, get("button_finish", idle_));
}

void GameSoldierQuellarinast::SetBottom() {
  GuildSoldierRecuitEvent* job = recruitJob();
  if (!job) {
    if (work_) work_->setVisible(false);
    if (idle_) idle_->setVisible(true);
    IdleSliderUpdate();
    return;
  }
  if (work_) work_->setVisible(true);
  if (idle_) idle_->setVisible(false);
  // The soldier comes from the job's id, not from selected_, since the player may have another
  // slot selected while the job runs.
  if (const auto* soldier = gameTables().probe<DataSolder>(job->soldierId)) {
    setAddNodeSpriteFrame(soldier->soldierIcon + ".png", get("node_soldier_card", work_));
    setText("text_soldier_name_worked", soldier->soldierName, work_);
    const int left = job->secondsLeft();
    RemainTimeAction(get<engine::Text>("num_time", work_), left);
    RemainTimeProgress(get<engine::LoadingBar>("progress", work_), left, job->period);
  }
  // A finished job offers only the complete button; an unfinished one offers speeding up and
  // cancelling.
  const bool done = job->IsComplete();
  setNodeVisible("button_complete", done, work_);
  setNodeVisible("button_acc", !done, work_);
  setNodeVisible("button_cancel", !done, work_);
}

void GameSoldierQuellarinast::sliderEvent() {
  if (!slider_) return;
  count_ = recruit::countAt(static_cast<float>(slider_->percent()), maximum_);
  IdleSliderUpdate();
}

// The upper bound is raised to at least 0 because std::clamp requires its bounds in order. With a
// maximum of 50, a step up from 50 stays at 50; with a negative maximum the count stays at 0.
void GameSoldierQuellarinast::step(int by) {
  count_ = std::clamp(count_ + by, 0, std::max(maximum_, 0));
  SetSlider();
  IdleSliderUpdate();
}

// Needs a selected soldier, so both callers test selected_ first. A soldier marked kNoResearch
// passes without a lookup; otherwise the research must be open at level 1.
bool GameSoldierQuellarinast::researchMissing() const {
  return selected_->needResearch != DataSolder::kNoResearch &&
         !LobbyNpcManager::getInstancePtr()->isCheckResearchInfoOpen(selected_->needResearch, 1);
}

// Does nothing for a zero count. Missing research is reported before missing stones, and the stone
// total is the one IdleSliderUpdate last stored.
void GameSoldierQuellarinast::onRecruit() {
  if (count_ == 0 || !selected_ || !ownerLayer()) return;
  if (researchMissing()) {
    LayerEventMgr::RunErrorMsg(ResultCode::NotLearnReSearch);
    return;
  }
  if (!ItemManager::getInstancePtr()->IsUsedCash(kindOf(*selected_).stone, stone_)) {
    LayerEventMgr::RunErrorMsg(ResultCode::NotEnoughStone);
    return;
  }
  NNetworkSoldier::Soldier_Recruit_Send(static_cast<DataId>(selected_->id), count_, JobStart::Timed);
}

// Has no stone test, unlike onRecruit: the gem price already takes the gold and stone costs as
// well as the time.
void GameSoldierQuellarinast::onAtonceRecruit() {
  if (count_ == 0 || !selected_ || !ownerLayer()) return;
  if (researchMissing()) {
    LayerEventMgr::RunErrorMsg(ResultCode::NotLearnReSearch);
    return;
  }
  NNetworkSoldier::Soldier_Recruit_Send(static_cast<DataId>(selected_->id), count_, JobStart::AtOnce);
}

// The old figure goes first, so selecting a slot without a soldier leaves the place empty.
void GameSoldierQuellarinast::CreateSpine() {
  figure_.remove();
  if (!selected_) return;
  figure_.show(ownerLayer(), get("node_soldier_spine"), selected_->characterId(), 0);
}
