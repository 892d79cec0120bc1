/*
 * Shows one research in detail and starts it, either timed or at once for gems. `setResearchInfo`
 * takes a row, `setResearchData` swaps it for the row of the present level, and `setPopupUI`
 * redraws everything from that; wealth changes and the refresh event repeat the last two steps.
 * The widgets belong to the layout of the node given to `setParentNode`, which must be called
 * before `Start`. `research_`, `conditions_`, `maxLevel_` and `gemPrice_` carry the state from the
 * last redraw to the buttons and the list cells.
 */
#include "school/facilities/research/zel_skill_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/game_share.h"
#include "common/node_search.h"
#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "management/world_affect_kinds.h"
#include "net/requests/school/network_npc.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/accel_situation.h"
#include "ui/framework/actions/time_text.h"
#include "ui/framework/base/theme_colors.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

constexpr engine::Color kAffordable{255, 255, 255};

LobbyNpcManager& school() {
  return *LobbyNpcManager::getInstancePtr();
}

ResearchEvent* runningResearch() {
  return GlobalGameEventMgr::getInstancePtr()->research.first();
}

int idOf(const DataResearch& research) {
  return static_cast<int>(research.id);
}

}  // namespace

std::string ZelSkillPopup::affectText(int affect, float value) {
  const sWorldAffectKind* kind = worldAffectKind(static_cast<WorldAffectType>(affect));
  // An effect with no known kind falls back to a percentage with one decimal, so 2.5 reads "2.5%".
  return kind ? kind->text(value) : fmt::format("{:.1f}%", static_cast<double>(value));
}

// The order here is the order on screen and also the order in which `onResearch` looks for a
// refusal: level, needed researches, gold, stones.
std::vector<sConditionUI> ZelSkillPopup::conditionsOf(const DataResearch& research) {
  std::vector<sConditionUI> lines{{sConditionUI::NpcLevel, {research.npcLevel}}};
  for (const DataResearch::sNeedCondition& need : research.needs) {
    if (!need.empty()) lines.push_back({sConditionUI::Research, {need.level, need.researchId}});
  }
  lines.push_back({sConditionUI::Gold, {research.gold}});
  // There is a single stone line, and a later colour replaces an earlier one. A cost of 500 blue
  // gives {1, 500}; with no stone cost the line stays at {-1, 0}.
  sConditionUI stone{sConditionUI::Stone, {-1, 0}};
  if (research.redStone != 0) stone.values = {0, research.redStone};
  if (research.blueStone != 0) stone.values = {1, research.blueStone};
  if (research.yellowStone != 0) stone.values = {2, research.yellowStone};
  lines.push_back(stone);
  return lines;
}

void ZelSkillPopup::UiEvent() {
  onEvent(EventId::ResearchDetailChanged, &ZelSkillPopup::eventUIRefresh);
}

void ZelSkillPopup::setParentNode(engine::Node* parent) {
  parent_ = parent;
  addBtnClosePopup("button_exit", parent);
  researchButton_ = addBtnFunc("button_research", &ZelSkillPopup::onResearch, parent);
  // Both nodes are needed further down: the at-once button is looked up inside `idle_`, and the
  // running job's panel is bound to `running_`.
  idle_ = get("node_research_no", parent);
  running_ = get("node_research_ing", parent);
  atOnceButton_ = addUsedJamBtnFunc("button_complete", "num", {this, &ZelSkillPopup::onCompliteStart}, idle_);
  researching.bind(*this, running_, {.bar = "lodingbar"},
                   {.situation = AccelSituation::Research,
                    .find = [] { return static_cast<GlobalEvent*>(runningResearch()); },
                    .cancelName = &ZelSkillPopup::cancelName,
                    .finish = [](int /*key*/, JobFinish how) { NNetworkNpc::Npc_research_complete_Send(how); }});
}

void ZelSkillPopup::Start() {
  list_ = GameTableViewUI::createIn(*this, "listview_condition", parent_);
  list_->setCells<ZelSkillConditionUI>(ZelSkillConditionUI::kSize, [this](ZelSkillConditionUI& cell, int index) {
    // The index is not checked here. `conditions_` must therefore be filled before `showRows` is
    // given its size, and the rows dropped when it is cleared.
    cell.setCondition(research_, conditions_[static_cast<std::size_t>(index)]);
  });
}

void ZelSkillPopup::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  LobbyLayer* lobby = LobbyLayer::of(*this);
  if (!lobby) return;
  if (visible) {
    lobby->AttachHudTopChild(this, parent_ ? parent_->scaleX() : 1);
    return;
  }
  lobby->initHudTop();
  conditions_.clear();
  if (list_) list_->showRows(0);
}

// Held amounts, the colour of the gem price and the met marks all depend on what the player owns,
// so the whole detail is redrawn.
void ZelSkillPopup::WealthUpdate() {
  eventUIRefresh();
}

void ZelSkillPopup::eventUIRefresh() {
  if (!research_) return;
  setResearchData();
  setPopupUI();
}

void ZelSkillPopup::setResearchInfo(const DataResearch* research) {
  research_ = research;
  if (research_) {
    setResearchData();
    setPopupUI();
  }
  // The running research may differ from the one shown, so its name is written even when the given
  // row is null.
  ResearchIngName();
}

void ZelSkillPopup::setResearchData() {
  const int id = idOf(*research_);
  // Callers often pass the row of level 1. It is replaced by the row of the level the player has,
  // and kept when that level has no row.
  if (const DataResearch* current = LobbyNpcManager::GetNpcResearch(id, school().GetResearchInfoLevel(id))) {
    research_ = current;
  }
}

void ZelSkillPopup::setPopupUI() {
  // Must come first: it sets `maxLevel_`, which decides both the state of the buttons and whether
  // there are any conditions.
  setAffectValue();
  setPopupState();
  conditions_ = maxLevel_ ? std::vector<sConditionUI>{} : conditionsOf(*research_);
  setAddNodeSpriteFrame(research_->icon + ".png", get("node_research_card", parent_));
  setText("text_research_name", research_->name, parent_);
  if (getChildByName_Tarvo("text_research_info", parent_)) setText("text_research_info", research_->info, parent_);
  setComplitePrice();
  setResearchTime();
  if (list_) list_->showRows(conditions_.size());
}

void ZelSkillPopup::setAffectValue() {
  const int id = idOf(*research_);
  const int affect = static_cast<int>(research_->affectKind);
  const int top = LobbyNpcManager::GetNpcResearchMaxLevel(id);
  setText("num_stat_now", affectText(affect, research_->affectValue), parent_);
  // At level 4 of 10 the next value comes from row 5. At level 10 there is no next row, so the
  // level reads "Lv.MAX" and both values are the same. A missing row below the top also repeats
  // the present value.
  const DataResearch* next =
      research_->level < top ? LobbyNpcManager::GetNpcResearch(id, research_->level + 1) : nullptr;
  maxLevel_ = research_->level >= top;
  if (!maxLevel_) {
    setText("num_stat_next", affectText(affect, next ? next->affectValue : research_->affectValue), parent_);
    setText("num_research_level", fmt::format("Lv.{}/{}", school().GetResearchInfoLevel(id), top), parent_);
  } else {
    setText("num_research_level", "Lv.MAX", parent_);
    setText("num_stat_next", affectText(affect, research_->affectValue), parent_);
  }
}

void ZelSkillPopup::setPopupState() {
  setNodeVisible("notice", maxLevel_, parent_);
  if (maxLevel_) {
    // At the top level there is nothing to start, so both halves are hidden and the checks below
    // are skipped.
    setShown(idle_, false);
    setShown(running_, false);
    return;
  }
  npcLevelMet_ = school().npcLevel(SchoolNpc::President) >= research_->npcLevel;
  needsMet_ = std::ranges::all_of(research_->needs, [](const DataResearch::sNeedCondition& need) {
    return need.empty() || school().isCheckResearchInfoOpen(need.researchId, need.level);
  });
  ResearchEvent* job = runningResearch();
  researching_ = job != nullptr;
  showRunning(researching_);
  if (job) {
    setResearchingMode(*job);
    ResearchIngName();
  }
  // Gold and stones are left out on purpose of this test: being short of them keeps the button
  // usable, and pressing it tells the player what is lacking.
  const bool usable = npcLevelMet_ && needsMet_ && !researching_;
  setNodeVisible("layer_button_complete", !usable, parent_);
  setNodeVisible("layer_button_research", !usable, parent_);
  if (researchButton_) researchButton_->setTouchEnabled(usable);
  if (atOnceButton_) atOnceButton_->setTouchEnabled(usable);
}

void ZelSkillPopup::showRunning(bool shown) {
  setShown(idle_, !shown);
  setShown(running_, shown);
}

void ZelSkillPopup::setResearchingMode(const ResearchEvent& job) {
  researching.show(&job);
}

std::string ZelSkillPopup::cancelName(const GlobalEvent& job) {
  const int id = static_cast<const ResearchEvent&>(job).researchId;
  // The job is raising the research to the level after the present one, so the name comes from
  // that row; without such a row it is empty.
  const DataResearch* row = LobbyNpcManager::GetNpcResearch(id, school().GetResearchInfoLevel(id) + 1);
  return row ? row->name : std::string{};
}

void ZelSkillPopup::ResearchIngName() {
  const ResearchEvent* job = runningResearch();
  if (!job) return;
  const DataResearch* row = LobbyNpcManager::GetNpcResearch(job->researchId, 1);
  if (!row) return;
  engine::Text* name = setText("text_research_ing", row->name, running_);
  engine::Text* level = get<engine::Text>("text_level", running_);
  if (name && level) level->setPositionX(name->position().x + name->contentSize().width + 0.5F);
  // Shows the level being worked towards: a research at level 3 reads 4 while it runs.
  setText("num_level", school().GetResearchInfoLevel(job->researchId) + 1, running_);
}

void ZelSkillPopup::setComplitePrice() {
  const auto& items = *ItemManager::getInstancePtr();
  // The price covers the time and also the gold and stones, which is why `onCompliteStart` checks
  // gems alone. It is kept in `gemPrice_` so that the check uses the same number the player sees.
  gemPrice_ = items.AtOnceJam(research_->researchTime * 60, research_->gold, research_->redStone, research_->blueStone,
                              research_->yellowStone);
  engine::Text* price = setText("num", gemPrice_, atOnceButton_);
  if (price) price->setTextColor(items.IsUsedCash(eCashType::Gem, gemPrice_) ? kAffordable : tooDearColor());
}

void ZelSkillPopup::setResearchTime() {
  // Widened to 64 bits before the multiplication, so a long time cannot overflow an `int`.
  setText("num", timeText(int64_t{research_->researchTime} * 60), researchButton_);
}

// Buttons

void ZelSkillPopup::onResearch() {
  if (!research_ || !ownerLayer()) return;
  if (runningResearch()) {
    ownerLayer()->SetMsgPopup(MessageId::ResearchRunning);
    return;
  }
  // Each condition is tested by filling a line that is never put on screen, so the refusal follows
  // the same rules as the list. The first unmet one with a message stops the start: with both gold
  // and stones short, the player is told about gold. An unmet needed research has no message and
  // is passed over here; `setPopupState` disables the button for that case.
  for (const sConditionUI& line : conditions_) {
    const engine::Ref<ZelSkillConditionUI> check = CreateUI<ZelSkillConditionUI>(ownerLayer());
    if (!check) continue;
    check->setCondition(research_, line);
    if (!check->isMet() && check->message() != MessageId::None) {
      ownerLayer()->SetMsgPopup(check->message());
      return;
    }
  }
  NNetworkNpc::Npc_research_start_Send(idOf(*research_), JobStart::Timed);
}

void ZelSkillPopup::onCompliteStart() {
  if (!research_ || !ownerLayer()) return;
  if (!ItemManager::getInstancePtr()->IsUsedCash(eCashType::Gem, gemPrice_)) {
    ownerLayer()->SetMsgPopup(MessageId::NotEnoughGems);
    return;
  }
  NNetworkNpc::Npc_research_start_Send(idOf(*research_), JobStart::AtOnce);
}
