#pragma once

#include <vector>

#include "world/popups/commands/world_march_popup.h"

class GameTableViewUI;
class PartsSkeletonAnimation;
struct DataBossReward;
struct DataItem;

/// Where a foe's popup keeps the parts that a boss's and a monster's share.
struct FoePopupShape {
  std::string_view rewardList;
  std::string_view figureHolder;
  std::string_view figureAnimation;  ///< With "{}" for the foe's number among its kind.
  DataId firstId = 0;                ///< The id of the kind's number 0.
};

/// The body of the popups of a boss and of a monster: the foe's figure and attribute, the rewards that its level can
/// give, four slots that start empty at every showing, and the world energy's refill.
class WorldFoePopup : public WorldMarchPopup {
 public:
  void Start() override;
  /// Showing empties the deck; hiding takes the figure away. The bus gives an event to one handler, and the boss's and
  /// the monster's popups each want the news of world energy: showing takes it.
  void setVisible(bool visible) override;

 protected:
  WorldFoePopup(const MarchPopupShape& shape, const FoePopupShape& foe) : WorldMarchPopup{shape}, foe_{foe} {}

  /// The figure, the attribute's icon and the rewards of a foe at a level.
  void showFoe(const DataItem& row, int level);
  /// Offers the consumables that refill world energy.
  void onPlusButton();

 private:
  void removeFigure();

  FoePopupShape foe_;
  std::vector<const DataBossReward*> rewards_;
  GameTableViewUI* rewardTable_ = nullptr;
  engine::Weak<PartsSkeletonAnimation> figure_;
};

/// The attribute's icon of a foe, by the attribute of its item row.
[[nodiscard]] std::string_view foeAttributeIcon(const DataItem& row);
