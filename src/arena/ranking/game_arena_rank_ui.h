#pragma once

#include <array>

#include "registry/ids.h"
#include "ui/framework/popups/base_popup.h"

class GameTableViewUI;
struct sArenaRankingInfo;

/// The arena in the lobby: the player's standing, the three ranking lists, the reward periods, and the way to a fight.
class GameArenaRankUI : public BasePopup {
 public:
  /// Tabs 1 to 3 show the ranking list types 1 to 3.
  static constexpr int kTabCount = 3;
  static constexpr int kFirstTab = 2;

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;

  void setTap(int tab);
  /// Refills the list and the standing from the model.
  void setList();
  /// The countdowns and bars of the week and the season, from their end times.
  void setRewardUI();
  /// Checks the team and a ticket, and asks for an opponent. True when the request went out.
  bool ArenaMatchingSend();

  [[nodiscard]] int tab() const { return tab_; }

 private:
  [[nodiscard]] const sArenaRankingInfo& myRow() const;
  void setTierImg();
  void setRankTitle();
  void setRanking();
  void setScore();
  void setSuccessive();
  void setWinLose();
  void setWinningRate();

  void onTap(engine::Widget* button);
  void onWeeklyReward();
  void onSeasonReward();
  void onDeck();
  void onHelp();
  void onMatching();
  void rankingListRefresh();
  void eventArenaDetail(UserId opponent);

  std::array<engine::Button*, kTabCount> tabs_{};
  GameTableViewUI* list_ = nullptr;
  int tab_ = 0;
  int listIndex_ = 0;
};
