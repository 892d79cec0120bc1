#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "player/rewards/game_reward.h"

class BaseLayer;
class CGameUI;

/// Flies the icons of rewards to their places on the HUD. Its few cells take turns.
class RewardFlight {
 public:
  static constexpr std::size_t kCellCount = 10;

  explicit RewardFlight(BaseLayer& layer) : layer_{layer} {}

  /// Rewards beyond `kCellCount` do not fly. A cell that is needed again while it flies arrives at once.
  void onRewardAction(engine::Vec2 start, const std::vector<sGameReward>& rewards);
  /// Where rewards of a type fly to. It is looked up once.
  [[nodiscard]] engine::Vec2 GetRewardPoint(eReward type);
  /// Drops the cells.
  void clear();

 private:
  void makeCells();
  void launch(CGameUI& cell, const sGameReward& reward, engine::Vec2 start, float delay);

  BaseLayer& layer_;
  std::vector<engine::Ref<CGameUI>> cells_;
  std::size_t nextCell_ = 0;
  std::map<eReward, engine::Vec2> arrivalPoints_;
};
