#pragma once

#include <vector>

#include "shop/model/level_up_groups.h"
#include "ui/framework/popups/base_popup.h"

class GameTableViewUI;
struct DataLevelUpEvent;

/// A reward card of the level-up event.
class GameLevelUpGoods : public CGameUI {
 public:
  bool init() override;
  void SetData(const DataLevelUpEvent& row);
};

/// One level of the level-up event, and the button that claims its rewards.
class GameLevelUpCellUI : public CGameUI {
 public:
  static constexpr engine::Size kSize{694, 196};

  bool init() override;
  void Start() override;
  void SetData(const sLevelUpData& group);
  void SetTitle(int level);
  virtual void onReward();

 private:
  int level_ = 0;
  std::vector<GameLevelUpGoods*> cards_;
};

/// The rewards of every level, claimed once the level is reached.
class GameLevelUpEventUI : public BasePopup {
 public:
  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;

  void LoadLevelUpData() { groups_ = loadLevelUpGroups(); }
  [[nodiscard]] GameTableViewUI* list() const { return list_; }

 private:
  GameTableViewUI* list_ = nullptr;
  std::vector<sLevelUpData> groups_;
};
