/*
 * Runs the arena ranking screen: three ranking tabs, the player's own standing, the reward
 * countdowns and the buttons for rewards, deck, help and battle. Choosing a tab goes through
 * setTap, which asks ArenaManager for the list and either draws the held data at once or waits for
 * ArenaRankingLoaded. Drawing then goes through setList, which reads everything afresh from the
 * manager. The shared state is listIndex_: the cells, the title and the player's figures all
 * follow it, so it has to be set before setList runs.
 */
#include "arena/ranking/game_arena_rank_ui.h"

#include <fmt/format.h>

#include "arena/model/arena_manager.h"
#include "arena/model/arena_standing.h"
#include "arena/ranking/arena_matching.h"
#include "arena/ranking/game_arena_detail_popup.h"
#include "arena/ranking/game_arena_rank_cell.h"
#include "common/util/calendar.h"
#include "data/normal_data_mgr.h"
#include "data/records/arena.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "net/requests/arena/network_arena.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

struct RankTab {
  const char* button;
  const char* title;
};

// Entry n - 1 belongs to tab n, which requests ranking type n and reads the manager's list n - 1.
// Reordering the entries would put a title over another list's rows.
constexpr std::array<RankTab, GameArenaRankUI::kTabCount> kTabs = {{
    {"button_tap_rank_all", "STRING_ARENA_TITLE_RANK_ALL"},
    {"button_tap_rank_grade", "STRING_ARENA_TITLE_RANK"},
    {"button_tap_rank_server", "STRING_ARENA_TITLE_SERVER"},
}};
/// The grade list holds the standing that gives the player's tier.
constexpr int kGradeList = 1;
constexpr float kFullBar = 100;
constexpr float kAlmostFull = 90;

ArenaManager& arena() {
  return *ArenaManager::getInstancePtr();
}

/// Red while most of the period is still ahead.
engine::Color barColour(float percent) {
  // Exactly 90 is still red. For a period of 604800 seconds, the bar is red until fewer than
  // 544320 remain, so for about the first 60480.
  return percent >= kAlmostFull ? engine::kRed : engine::kWhite;
}

}  // namespace

bool GameArenaRankUI::init() {
  if (!BasePopup::init()) return false;
  addCSS("ui/Arena/Arena_rank.csb");
  // The buttons are kept in tab order because onTap works out the tab from a button's place in
  // this array.
  for (size_t tab = 0; tab < kTabs.size(); ++tab) tabs_[tab] = addBtnFunc(kTabs[tab].button, &GameArenaRankUI::onTap);
  addBtnFunc("button_reward_weekly_info", &GameArenaRankUI::onWeeklyReward);
  addBtnFunc("button_reward_season_info", &GameArenaRankUI::onSeasonReward);
  addBtnFunc("button_deck_setting", &GameArenaRankUI::onDeck);
  addBtnFunc("button_battle_start", &GameArenaRankUI::onMatching);
  addBtnFunc("button_help", &GameArenaRankUI::onHelp);
  return true;
}

void GameArenaRankUI::UiEvent() {
  onEvent(EventId::ArenaRankingLoaded, &GameArenaRankUI::rankingListRefresh);
  onEvent(EventId::ArenaOpponentLoaded, &GameArenaRankUI::eventArenaDetail);
}

void GameArenaRankUI::Start() {
  list_ = GameTableViewUI::createIn(*this, "rank_list_view");
  list_->setCells<GameArenaRankCell>(GameArenaRankCell::kSize, [this](GameArenaRankCell& cell, int index) {
    // The rows are looked up when a cell is drawn, not when the callback is made, so one callback
    // serves all three tabs.
    const auto& rows = arena().rankList(listIndex_).rows;
    // The rows may have been cleared for a new reply since the count was set, hence the check.
    // Index 0 is shown as place 1.
    if (index < std::ssize(rows)) cell.setRankInfo(rows[index], index + 1);
  });
  setTap(kFirstTab);
}

void GameArenaRankUI::setVisible(bool visible) {
  BasePopup::setVisible(visible);
  if (!visible) return;
  setTap(kFirstTab);
  // Lifts the lock that onMatching puts up while a match is being requested.
  if (BaseLayer* layer = ownerLayer()) layer->ShowLockPopupUI(false);
}

void GameArenaRankUI::setTap(int tab) {
  // Tabs count from 1 and arrays from 0. The clamp keeps listIndex_ valid for tabs_, kTabs and the
  // manager's lists: tab 7 becomes 3, and so index 2.
  tab_ = std::clamp(tab, 1, kTabCount);
  listIndex_ = tab_ - 1;
  ButtonTabEnableTextOn(tabs_[listIndex_], tabs_, "text_on", "text_off");
  // A fresh list is shown at once; a stale one when its reply comes.
  if (!arena().callRankList(tab_)) setList();
}

void GameArenaRankUI::onTap(engine::Widget* button) {
  const auto chosen = std::ranges::find(tabs_, button);
  // A button that is not among the tabs falls back to the first tab.
  setTap(chosen == tabs_.end() ? 1 : static_cast<int>(chosen - tabs_.begin()) + 1);
}

void GameArenaRankUI::setList() {
  // The table exists only from Start on; the rest of the screen can be filled without it.
  if (list_) {
    list_->SetTableViewCount(static_cast<int>(arena().rankList(listIndex_).rows.size()));
    list_->ReLoadData();
  }
  setTierImg();
  setRankTitle();
  setRanking();
  setScore();
  setSuccessive();
  setWinLose();
  setWinningRate();
  setRewardUI();
}

const sArenaRankingInfo& GameArenaRankUI::myRow() const {
  return arena().rankList(listIndex_).myRow;
}

void GameArenaRankUI::setTierImg() {
  // The tier is taken from the grade list whichever tab is open, unlike the figures below, which
  // come from the open list. Until that list has been loaded, its row holds zeros.
  const sArenaRankingInfo& standing = arena().rankList(kGradeList).myRow;
  const DataArenaTier* tier = gameTables().GetArenaTierData(standing.points, standing.rank);
  if (!tier) return;
  setAddNodeSpriteFrame(tier->tierPicture3, get("node_tier_name"));
  setAddNodeSpriteFrame(tier->tierPicture1, get("node_tier_emblem"));
  setAddNodeSpriteFrame(tier->tierPicture2, get("node_tier_grade"));
}

void GameArenaRankUI::setRankTitle() {
  setText("title_my_rank", localText(kTabs[listIndex_].title));
}

void GameArenaRankUI::setRanking() {
  setText("num_my_rank", fmt::format("{}{}", myRow().rank, localText("STRING_ARENA_RANK")));
}

void GameArenaRankUI::setScore() {
  setText("num_arena_point", myRow().points);
}

void GameArenaRankUI::setSuccessive() {
  setText("num_winning_streak", fmt::format("{}{}", myRow().streak, localText("STRING_ARENA_SUCCESSIVE")));
}

void GameArenaRankUI::setWinLose() {
  setText("num_record_win", fmt::format("{}{}", myRow().wins, localText("STRING_ARENA_WIN")));
  setText("num_record_lose", fmt::format("{}{}", myRow().losses, localText("STRING_ARENA_LOSE")));
}

void GameArenaRankUI::setWinningRate() {
  setText("num_winning_rate", winningRateText(myRow().wins, myRow().losses));
}

void GameArenaRankUI::setRewardUI() {
  // One reading of the clock serves both countdowns, so they are measured from the same moment.
  const int64_t now = getClock();
  const ArenaCountdown week = ArenaCountdown::of(arena().getArenaInfo(ArenaPeriod::Week), now);
  auto* weekText = get<engine::Text>("num_weekly");
  auto* weekBar = get<engine::LoadingBar>("progressbar_weekly");
  if (week.running) {
    RemainTimeAction(weekText, week.remaining, true);
  } else if (weekText) {
    // A countdown started by an earlier refresh may still be running on this text and would write
    // over the fixed value.
    weekText->stopAllActions();
    weekText->setText("00:00:00");
  }
  if (weekBar) {
    // A missing or finished week has 0 percent, so its bar is drawn empty and white.
    weekBar->setPercent(week.percent);
    weekBar->setColor(barColour(week.percent));
  }

  const ArenaCountdown season = ArenaCountdown::of(arena().getArenaInfo(ArenaPeriod::Season), now);
  auto* seasonText = get<engine::Text>("num_season");
  auto* seasonBar = get<engine::LoadingBar>("progressbar_season");
  // A season counts as running while its timer exists and arrived with seconds left. One that has
  // since reached its end still takes this branch, with 0 remaining.
  if (season.running) {
    RemainTimeAction(seasonText, season.remaining, true);
    if (seasonBar) {
      seasonBar->setPercent(season.percent);
      seasonBar->setColor(barColour(season.percent));
    }
    return;
  }
  // Between seasons the bar keeps its colour.
  if (seasonText) {
    seasonText->stopAllActions();
    seasonText->setText(localText("STRING_FREE_SEASON"));
  }
  // A season that is not running has 0 percent, so the full bar is set by hand here.
  if (seasonBar) seasonBar->setPercent(kFullBar);
}

void GameArenaRankUI::onWeeklyReward() {
  // The claim is sent only if the manager lists a weekly reward; otherwise the player gets a
  // message and no request goes out.
  if (arena().isCheckArenaReward(ArenaPeriod::Week)) {
    NNetworkArena::Arena_reward_Send(ArenaPeriod::Week);
  } else if (BaseLayer* layer = ownerLayer()) {
    layer->SetMsgPopup(MessageId::NoWeeklyArenaReward);
  }
}

void GameArenaRankUI::onSeasonReward() {
  if (arena().isCheckArenaReward(ArenaPeriod::Season)) {
    NNetworkArena::Arena_reward_Send(ArenaPeriod::Season);
  } else if (BaseLayer* layer = ownerLayer()) {
    layer->SetMsgPopup(MessageId::NoSeasonArenaReward);
  }
}

void GameArenaRankUI::onDeck() {
  if (BaseLayer* layer = ownerLayer()) layer->GetPopupUI(PopupId::ArenaDeck, true, false);
}

void GameArenaRankUI::onHelp() {
  if (BaseLayer* layer = ownerLayer()) layer->GetPopupUI(PopupId::ArenaRewardHelp, false, false);
}

void GameArenaRankUI::onMatching() {
  if (!ArenaMatchingSend()) return;
  // The lock goes up only after the request has been sent. If a check or the send fails, the
  // screen stays usable, since no reply would follow to end the wait.
  if (BaseLayer* layer = ownerLayer()) layer->ShowLockPopupUI(true);
}

bool GameArenaRankUI::ArenaMatchingSend() {
  // The deck and the ticket are checked before sending, so the player learns the reason at once
  // and no request is spent.
  if (const auto problem = arenaMatchProblem()) {
    if (BaseLayer* layer = ownerLayer()) layer->SetMsgPopup(*problem);
    return false;
  }
  return NNetworkArena::Arena_matching_Send();
}

void GameArenaRankUI::rankingListRefresh() {
  // The reply may belong to a tab that the player has left. setList draws by listIndex_, so the
  // open tab stays on screen.
  setList();
}

void GameArenaRankUI::eventArenaDetail(UserId opponent) {
  BaseLayer* layer = ownerLayer();
  auto* popup = layer ? layer->open<GameArenaDetailPopup>(PopupId::ArenaDetail) : nullptr;
  if (!popup) return;
  // setUI reads the opponent's id, so it must be set first. By the time this event is raised the
  // detail is in the manager's cache, and setUI finds it without a second request.
  popup->setOpponent(opponent);
  popup->setUI();
}
