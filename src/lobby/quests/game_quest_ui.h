#pragma once

#include <array>
#include <vector>

#include "data/records/quests.h"
#include "lobby/quests/game_quest_cell.h"

class GameTableViewUI;

/// The daily quests with their points and point rewards, and the achievements.
class GameQuestUI : public CGameUI {
 public:
  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;

 private:
  using Category = DataQuestList::Category;

  struct PointReward {
    engine::Button* button;
    engine::Node* check;
  };

  void onSelectTab(engine::Widget* button);
  void onPointReward(size_t index);
  /// The list stays where it is scrolled to.
  void QuestUiReflash();
  void SetCheckInfo();
  void SetCheckSprite();
  void SetAlarmCheck();
  void LoadQuestDataList();

  Category tab_ = Category::Daily;
  std::array<engine::Button*, 2> tabs_{};
  std::vector<PointReward> pointRewards_;
  std::vector<sQuestCellInfo> cells_;
  GameTableViewUI* table_ = nullptr;
  EffectHandle illustration_;
};
