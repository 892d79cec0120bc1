/*
 * Draws one research of the school's tree from the player's progress. `UIRefresh` first swaps the
 * row for that of the player's level, since the later steps read it, and then draws name, picture
 * and progress; a card in the tree also gets its state and its line. The state is worked out
 * afresh each time from the current job, the president's level and the needed researches. A tap
 * hands the row to the popup that hosts the tree.
 */
#include "cards/widgets/info/game_research_card_btn.h"

#include <algorithm>

#include "cards/widgets/base/card_roles.h"
#include "data/records/school.h"
#include "engine/widgets/loading_bar.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

const LobbyNpcManager& school() {
  return *LobbyNpcManager::getInstancePtr();
}

int idOf(const DataResearch& research) {
  return static_cast<int>(research.id);
}

/// Null unless the school is working on this research.
const ResearchEvent* jobOf(const DataResearch& research) {
  // Only the first job is looked at, and one for another research gives null, so its time does not
  // show on this card.
  const ResearchEvent* job = GlobalGameEventMgr::getInstancePtr()->research.first();
  return job && job->researchId == idOf(research) ? job : nullptr;
}

}  // namespace

bool GameResearchCardBtn::init() {
  loadLayout("ui/Popup/Npc_popup/Npc_zel/Npc_zel_research_card.csb", Binding::Hooked);
  return true;
}

void GameResearchCardBtn::UiEvent() {
  onEvent(EventId::ResearchCardChanged, &GameResearchCardBtn::UIRefresh);
}

// Null draws nothing: the last picture stays, and taps are ignored until a research is set.
void GameResearchCardBtn::setResearch(const DataResearch* research) {
  research_ = research;
  UIRefresh();
}

void GameResearchCardBtn::UIRefresh() {
  if (!research_) return;
  setResearchData();
  setCardUI();
}

// Clearing `inTree_` makes later refreshes skip the state and the line. Called before
// `setResearch`, it also keeps the first drawing from touching the tree's line.
void GameResearchCardBtn::setResearchViewMode() {
  inTree_ = false;
  ButtonEnable(false);
  setResearchAction(false);
  // Has to follow `setResearchAction(false)`, which turns the completed picture on.
  setResearchComplite(false);
  setResearchClose(false);
  setResearchImpossible(false);
}

// Conditions

int GameResearchCardBtn::playerLevel() const {
  return school().GetResearchInfoLevel(idOf(*research_));
}

bool GameResearchCardBtn::isCheckNpcLevelLimit() const {
  return school().npcLevel(SchoolNpc::President) >= research_->npcLevel;
}

bool GameResearchCardBtn::isCheckResearch() const {
  // Empty places count as met, and a research without needs passes, since `all_of` holds for an
  // empty range.
  return std::ranges::all_of(research_->needs, [](const DataResearch::sNeedCondition& need) {
    return need.empty() || school().isCheckResearchInfoOpen(need.researchId, need.level);
  });
}

bool GameResearchCardBtn::isCheckResearchIng() const {
  const ResearchEvent* job = jobOf(*research_);
  return job && job->secondsLeft() > 0;
}

bool GameResearchCardBtn::isCheckResearchComplite() const {
  const ResearchEvent* job = jobOf(*research_);
  // At exactly 0 seconds the job is complete and no longer running. Without a job for this
  // research both checks are false.
  return job && job->secondsLeft() <= 0;
}

// Drawing

void GameResearchCardBtn::setResearchData() {
  // The id stays the same from level to level, so the current row is enough to find the next one.
  // If the player's level has no row, the one already set stays.
  if (const DataResearch* current = LobbyNpcManager::GetNpcResearch(idOf(*research_), playerLevel())) {
    research_ = current;
  }
}

void GameResearchCardBtn::setCardUI() {
  setResearchName();
  setResearchImg();
  setResearchProgress();
  if (!inTree_) return;
  setResearchCondition();
  setResearchLine();
}

void GameResearchCardBtn::setResearchName() {
  setText("text_research_name", research_->name);
}

void GameResearchCardBtn::setResearchImg() {
  setAddNodeSpriteFrame(research_->icon + ".png", get("node_research_img"));
}

void GameResearchCardBtn::setResearchProgress() {
  const int level = playerLevel();
  const int top = LobbyNpcManager::GetNpcResearchMaxLevel(idOf(*research_));
  setText("num_now", level);
  setText("num_max", top);
  // Level 3 of 5 gives 0.6 and a bar at 60. A top level of 0 gives an empty bar and avoids the
  // division by zero.
  const float share = top > 0 ? static_cast<float>(level) / static_cast<float>(top) : 0;
  get<engine::LoadingBar>("loadingbar")->setPercent(share * 100);
}

void GameResearchCardBtn::setResearchCondition() {
  const bool running = isCheckResearchIng();
  setResearchAction(running);
  // Corrects the completed picture, which `setResearchAction` has just turned on for any research
  // that is not running; an idle one would otherwise look finished.
  setResearchComplite(isCheckResearchComplite());

  const bool levelOk = isCheckNpcLevelLimit();
  const bool needsMet = isCheckResearch();
  // A running research is never shown as blocked. Otherwise an unmet need closes it if it is still
  // at level 0 or the president's level is too low. With one condition met it can be impossible
  // instead: at level 2, with the president's level reached but a need unmet, it is not closed.
  const bool blocked = !running && !(levelOk && needsMet);
  const bool closed = !needsMet && (!levelOk || playerLevel() == 0);
  setResearchClose(blocked && closed);
  setResearchImpossible(blocked && !closed);
}

void GameResearchCardBtn::setResearchLine() {
  ResearchCardHost* screen = inTree_ ? host() : nullptr;
  // The line belongs to the screen and not to the card, so without the host there is nothing to
  // show. It appears from level 1 on.
  if (screen) showPart(screen->findLineNode(research_->tab, research_->slot), playerLevel() > 0);
}

void GameResearchCardBtn::setResearchClose(bool shown) {
  setNodeVisible("layer_research_close", shown);
}

void GameResearchCardBtn::setResearchImpossible(bool shown) {
  setNodeVisible("icon_research_impossible", shown);
}

void GameResearchCardBtn::setResearchComplite(bool shown) {
  setNodeVisible("icon_research_complete", shown);
}

void GameResearchCardBtn::setResearchAction(bool running) {
  setNodeVisible("icon_researching", running);
  setResearchComplite(!running);
  if (running) {
    setTimelineAni(parts().root, true);
  } else {
    parts().root->stopAllActions();
  }
}

// Touches

ResearchCardHost* GameResearchCardBtn::host() const {
  // Null when the popup is not found or is no `ResearchCardHost`, so callers test it.
  return dynamic_cast<ResearchCardHost*>(ownerLayer()->FindPopupUI(PopupId::SchoolPresident));
}

void GameResearchCardBtn::onButtonEnd(engine::Widget*) {
  ResearchCardHost* screen = host();
  if (screen && research_) screen->showResearchPopup(research_, false);
}
