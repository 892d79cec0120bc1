#pragma once

#include <array>
#include <string_view>

#include "ui/framework/base/game_ui.h"
#include "ui/framework/lobby/lobby_roles.h"

class GameChapterRewardBtn;
class GameChapterStageSelectUIExtra;

/// The lobby's view of the stages: a chapter's page, with its name, stars, reward boxes and arrows, over its map.
class GameStageSelectUI : public CGameUI, public LobbyMainView {
 public:
  bool init() override;
  void UiEvent() override;
  void Start() override;
  /// Showing it moves the map to the stage that is to be played next.
  void setVisible(bool visible) override;
  void gotoBefore() override;

  // The map calls these when it changes its chapter.

  void SetChapterInfo(int chapter);
  void SetArrowVisble(int chapter);
  void SetChapterTitle(std::string_view title);

 private:
  void openEntry(uint32_t stage);
  void turnPage(bool forward);
  void onMode(engine::Widget* tab);

  std::array<engine::Button*, 2> modeTabs_{};
  std::array<GameChapterRewardBtn*, 3> rewardBoxes_{};
  GameChapterStageSelectUIExtra* map_ = nullptr;
  EffectHandle turnEffect_;
  bool ready_ = true;  ///< False while a page turns.
};
