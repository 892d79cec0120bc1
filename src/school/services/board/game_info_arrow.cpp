/*
 * Runs the tab that unfolds and folds the work-status board, which it creates as its child in
 * `Start`. A click flips the board's open flag and starts both timelines; `TimelineAniEnd` then
 * ends the move, and until it does further clicks are ignored. Separately, `requestFade` leaves a
 * flag that the next `update` turns into a fade in or out. The badge is worked out from the job
 * lists each time it is refreshed and is not stored here.
 */
#include "school/services/board/game_info_arrow.h"

#include "common/game_share.h"
#include "engine/actions/actions.h"
#include "engine/widgets/button.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/school_npc.h"
#include "school/services/board/game_info_list_ui.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

constexpr float kFadeSeconds = 0.3f;

/// The lists of the board's sections, in section order.
constexpr JobKind kBoardJobs[] = {JobKind::NpcLevelUp,     JobKind::Research, JobKind::Training, JobKind::Practice,
                                  JobKind::SoldierRecruit, JobKind::Recover,  JobKind::FoodCook};

/// Every member of staff but the jeweller has been met.
bool staffMet() {
  const LobbyNpcManager& staff = *LobbyNpcManager::getInstancePtr();
  for (int npc = 0; npc < kSchoolNpcCount; ++npc) {
    if (SchoolNpc{npc} != SchoolNpc::Jewel && staff.npcLevel(SchoolNpc{npc}) == 0) return false;
  }
  return true;
}

}  // namespace

GameInfoArrow::~GameInfoArrow() {
  if (arrowButton_) RemoveAlarmSpine(arrowButton_);
}

bool GameInfoArrow::init() {
  // The fades reach the tab alone, through `setOpacity`; the board keeps its own look.
  setCascadeOpacity(false);
  panel_ = addCSS("ui/Public/Info_board/Info_board_arrow.csb", SCREEN_RANGE::InsetLeftMiddle);
  // At the size of the rest of the HUD on any window.
  panel_->setScale(CGameShare::getInstancePtr()->GetLayerUIScale());
  setTimelinePause(panel_, 0);
  arrowButton_ = addBtnFunc("button_arrow", &GameInfoArrow::onClickArrow);
  alarmNode_ = get("node_alram_effect");
  SetButtonSound(arrowButton_, "Button_spread_1");
  return true;
}

void GameInfoArrow::UiEvent() {
  onEvent(EventId::LobbyScreenChanged, &GameInfoArrow::onArrowShow);
}

void GameInfoArrow::Start() {
  const engine::Ref<GameInfoListUI> list = CreateUI<GameInfoListUI>(ownerLayer());
  if (!list) return;
  static_cast<CGameUI&>(*list).Start();
  addChild(list);
  list_ = list;
}

void GameInfoArrow::clear() {
  if (arrowButton_) RemoveAlarmSpine(arrowButton_);
  CGameUI::clear();
}

void GameInfoArrow::update(float /*dt*/) {
  ArrowFaidAction();
}

// With cascading off, the panel would not follow a fade of this node, so the value is handed to it
// here.
void GameInfoArrow::setOpacity(uint8_t opacity) {
  CGameUI::setOpacity(opacity);
  if (panel_) panel_->setOpacity(opacity);
}

bool GameInfoArrow::isButtonShown() const {
  return arrowButton_ && arrowButton_->isVisible();
}

// Until the staff are met, a request to show hides the button and the board just as a request to
// hide does. The badge is refreshed last, as it depends on the button's visibility.
void GameInfoArrow::setVisible(bool visible) {
  if (!staffMet()) {
    if (arrowButton_) arrowButton_->setVisible(false);
    if (list_) list_->setVisible(false);
    return;
  }
  if (arrowButton_) arrowButton_->setVisible(visible);
  if (list_) list_->setVisible(visible);
  if (alarmNode_) alarmNode_->setVisible(visible);
  if (isButtonShown()) refreshBadge();
}

void GameInfoArrow::onClickArrow() {
  onArrowMove();
}

void GameInfoArrow::onArrowMove() {
  // A second click during a move would flip the open flag while the first timeline still plays.
  if (!list_ || list_->isMoving()) return;
  if (list_->isOpen()) {
    setTimelineAni(panel_, 30, 60, false);
    if (isButtonShown()) refreshBadge();
  } else {
    if (BaseLayer* layer = ownerLayer()) layer->ALLHideUI();
    // The badge that opening takes away would sit on the button itself, where the board never puts one.
    if (arrowButton_) AddAlarmSpine(arrowButton_, false);
    setTimelineAni(panel_, 0, 30, false);
  }
  // The flag is flipped before `ShowMoveList`, which reads it to choose between unfolding and
  // folding. The board is made visible in both cases so that folding can be seen too.
  list_->setOpen(!list_->isOpen());
  list_->ShowMoveList();
  list_->setMoving(true);
  list_->setVisible(true);
}

// Folds an open board when the lobby's screen changes; a closed or moving one is left alone.
void GameInfoArrow::onArrowShow() {
  if (list_ && !list_->isMoving() && list_->isOpen()) onArrowMove();
}

// Clearing the moving flag lets the arrow take clicks again. A folded board is hidden only now,
// once its animation has played out.
void GameInfoArrow::TimelineAniEnd() {
  if (!list_) return;
  list_->setMoving(false);
  if (!list_->isOpen()) list_->setVisible(false);
}

void GameInfoArrow::ArrowFaidAction() {
  // Taking the flag and clearing it in one step gives one fade per request. It starts out true, so
  // the first frame fades as well.
  if (!std::exchange(fadePending_, false)) return;
  const auto* lobby = dynamic_cast<const LobbyLayer*>(ownerLayer());
  if (lobby && !lobby->history().empty()) {
    if (panel_ && panel_->opacity() == 0) return;
    // Stops a fade still under way, so that two opposite fades don't both set the opacity.
    stopAllActions();
    runAction(engine::act::fadeOut(kFadeSeconds));
  } else {
    stopAllActions();
    runAction(engine::act::fadeIn(kFadeSeconds));
  }
}

void GameInfoArrow::ArrowAlarmCheck() {
  if (isButtonShown()) refreshBadge();
}

void GameInfoArrow::refreshBadge() {
  AddAlarmSpine(alarmNode_, {0, 0}, IsComplete());
}

// Stops at the first job that is finished or may be finished for free; a kind without a list is
// skipped.
bool GameInfoArrow::IsComplete() {
  GlobalGameEventMgr& jobs = *GlobalGameEventMgr::getInstancePtr();
  for (const JobKind kind : kBoardJobs) {
    const JobList* list = jobs.list(kind);
    if (!list) continue;
    for (std::size_t i = 0; i < list->size(); ++i) {
      const GlobalEvent* job = (*list)[i];
      if (job->IsComplete() || job->IsFreeTimeAlarm()) return true;
    }
  }
  return false;
}
