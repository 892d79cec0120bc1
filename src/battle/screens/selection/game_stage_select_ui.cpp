/*
 * Runs the lobby's chapter page and passes requests to the map beneath it. The map holds the
 * present chapter: the page asks it to turn or to move to a stage, and the map reports back
 * through the `SetChapter...` methods and `SetArrowVisble`. `Start` creates the map, and apart
 * from `setVisible` the methods that use `map_` do so without a check, so they must come after it.
 * The mode is kept in `GameStatic::m_nStageMode`, outside the page.
 */
#include "battle/screens/selection/game_stage_select_ui.h"

#include <fmt/format.h>

#include "battle/screens/selection/chapter_progress.h"
#include "battle/screens/selection/game_chapter_reward_btn.h"
#include "battle/screens/selection/game_chapter_stage_select_ui_extra.h"
#include "battle/screens/selection/game_stage_select_popup.h"
#include "common/game_share.h"
#include "common/game_static.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "ui/framework/actions/timer_event_to.h"
#include "ui/framework/layer/base_layer.h"

namespace {

constexpr int kStarsInChapter = kStagesInChapter * kStarsInStage;
// Below zero, so that the map is drawn behind the page's own widgets.
constexpr int kMapZOrder = -10;
constexpr float kTurnTick = 0.2f;
/// The fade is timed for a battle. At this speed it is darkest when the chapter changes.
constexpr float kTurnEffectSpeed = 3;

}  // namespace

bool GameStageSelectUI::init() {
  addCSS("ui/Stage/Stage_select.csb");
  addBtnFunc("button_arrow_left", [this] { turnPage(false); });
  addBtnFunc("button_arrow_right", [this] { turnPage(true); });
  // The order matters, as the front tab stands for mode 0. The second tab only shows a message and
  // never reaches `onMode`, so a tap on it leaves the mode as it was.
  modeTabs_ = {addBtnFunc("mode_normal", &GameStageSelectUI::onMode),
               addBtnFunc("mode_hell", [this] { ownerLayer()->SetMsgPopup(MessageId::NotAvailableYet); })};
  ButtonTabEnable(GameStatic::m_nStageMode == 0 ? modeTabs_.front() : modeTabs_.back(), modeTabs_);
  setScale(CGameShare::getInstancePtr()->GetLayerUIScale());
  return true;
}

void GameStageSelectUI::UiEvent() {
  onEvent(EventId::OpenStageEntry, &GameStageSelectUI::openEntry);
  onEvent(EventId::ShowChapter, [this](int chapter) { map_->SetChapter(chapter); });
  onEvent(EventId::ChapterRewardsChanged, [this] { SetChapterInfo(map_->chapter()); });
}

void GameStageSelectUI::Start() {
  LayerEventMgr::RunBgm("bgm_lobby");
  // The boxes are made before the map, which is given this page to call back. A `SetChapterInfo`
  // that came during the map's `Start` would then find them.
  for (size_t box = 0; box < rewardBoxes_.size(); ++box) {
    rewardBoxes_[box] = addUI<GameChapterRewardBtn>(get(fmt::format("node_reward_gift_{}", box + 1)));
  }
  const auto map = CreateUI<GameChapterStageSelectUIExtra>(ownerLayer(), *this);
  map_ = map;
  map->Start();
  map->setVisible(true);
  addChild(map, kMapZOrder);
}

void GameStageSelectUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  // `map_` is null until `Start` has run, and the page can be shown or hidden before that.
  if (visible && map_) map_->gotoNextStageCharcter();
}

void GameStageSelectUI::gotoBefore() {
  map_->gotoBeforeStageCharcter();
}

void GameStageSelectUI::SetChapterInfo(int chapter) {
  const int stars = chapterStars(chapter);
  setText("grade_num", fmt::format("{}/{}", stars, kStarsInChapter));
  if (auto* bar = get<engine::LoadingBar>("reward_grade_progress")) {
    // The float factor comes first, because dividing the two integers would give 0 for every
    // chapter that is not complete. Half of the stars put the bar at 50.
    bar->setPercent(100.f * static_cast<float>(stars) / kStarsInChapter);
  }
  for (size_t box = 0; box < rewardBoxes_.size(); ++box) {
    if (rewardBoxes_[box]) rewardBoxes_[box]->setChapterReward(chapter, static_cast<int>(box));
  }
}

// Chapters run from 0 to `kChapterCount - 1`. Hiding the arrow at either end keeps the player from
// turning past it.
void GameStageSelectUI::SetArrowVisble(int chapter) {
  setNodeVisible("button_arrow_left", chapter != 0);
  setNodeVisible("button_arrow_right", chapter != kChapterCount - 1);
}

void GameStageSelectUI::SetChapterTitle(std::string_view title) {
  setText("name_chapter", title);
}

void GameStageSelectUI::openEntry(uint32_t stage) {
  auto* popup = dynamic_cast<GameStageSelectPopup*>(ownerLayer()->GetPopupUI(PopupId::StageSelect));
  if (popup) popup->settingStageID(stage);
}

// Starts the fade at once and changes the chapter 0.2 seconds later, beneath it. Taps in between
// are dropped by `ready_`, so one fade turns one page.
void GameStageSelectUI::turnPage(bool forward) {
  if (!ready_) return;
  ready_ = false;
  RemoveEffect(turnEffect_);
  turnEffect_ = NEffectMgr::getInstancePtr()->CreateUIEffectAuto("wave_fadeout01", this);
  if (turnEffect_) {
    // The same effect serves both directions, mirrored for a turn back.
    turnEffect_->setScaleX(forward ? 1 : -1);
    turnEffect_->setTimeScale(kTurnEffectSpeed);
  }

  stopAllActions();
  // Only this callback sets `ready_` again. Stopping the page's actions before the tick would
  // leave both arrows without effect.
  runAction(TimerEventTo::create(kTurnTick, kTurnTick, nullptr, [this, forward] {
    forward ? map_->nextChapter() : map_->preChapter();
    ready_ = true;
  }));
}

void GameStageSelectUI::onMode(engine::Widget* tab) {
  const int mode = ButtonTabEnable(tab, modeTabs_);
  // A tap on the tab that is already chosen yields the same mode, so the map stays where it is.
  if (std::exchange(GameStatic::m_nStageMode, mode) != mode) gotoBefore();
}
