/*
 * Sends reward icons along curved paths to points on the HUD, using a small pool of cells that is
 * filled on first use and then reused in rotation. Each launch loads a cell with its reward, gives
 * it a delayed flight and hands it to the layer's effects. Landing points are looked up by node
 * name and remembered per reward type.
 */
#include "ui/framework/lobby/reward_flight.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/render/particle_system.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/lobby/lobby_screens.h"

using namespace engine;

namespace {

constexpr Size kCellSize{80, 80};
constexpr float kCellScale = 0.7f;
constexpr float kFlightSeconds = 1;
constexpr float kSecondsBetween = 0.1f;
/// For rewards that have no place on the HUD.
constexpr Vec2 kTopLeft{-640, 360};

std::string_view arrivalNodeOf(eReward type) {
  switch (type) {
    case eReward::Gem: return "node_gem_arrive_point";
    case eReward::Gold: return "node_gold_arrive_point";
    case eReward::Energy:
    case eReward::WorldEnergy: return "node_energy_arrive_point";
    case eReward::RedStone: return "node_redstone_arrive_point";
    case eReward::BlueStone: return "node_bluestone_arrive_point";
    case eReward::YellowStone: return "node_yellowstone_arrive_point";
    case eReward::Character:
    case eReward::Item: return "node_char_arrive_point";
    case eReward::ConsumeItem:
    case eReward::FoodIngredients: return "node_consume_arrive_point_0";
    case eReward::Jewel: return "node_jewel_arrive_point";
    default: return {};
  }
}

act::Timed swoop(Vec2 start, Vec2 end) {
  const float rise = end.y - start.y;
  return act::bezierTo(kFlightSeconds, {start.x + 100, rise * -0.15f}, {start.x + 200, rise * 0.2f}, end);
}

}  // namespace

void RewardFlight::onRewardAction(Vec2 start, const std::vector<sGameReward>& rewards) {
  if (cells_.empty()) makeCells();
  for (std::size_t index = 0; index < std::min(rewards.size(), cells_.size()); ++index) {
    CGameUI& cell = *cells_[nextCell_++ % cells_.size()];
    launch(cell, rewards[index], start, kSecondsBetween * static_cast<float>(index));
  }
}

Vec2 RewardFlight::GetRewardPoint(eReward type) {
  // A type is searched for only on its first request. A failed search is remembered too, as
  // `kTopLeft`, and `clear` leaves these points in place.
  const auto [entry, isNew] = arrivalPoints_.try_emplace(type, kTopLeft);
  const std::string_view name = arrivalNodeOf(type);
  if (const Node* target = isNew && !name.empty() ? layer_.findByName(name) : nullptr) {
    entry->second = layer_.tier(LayerTier::UiEffect)->toLocal(target->toWorld({}));
  }
  return entry->second;
}

void RewardFlight::clear() {
  for (CGameUI* cell : cells_) cell->removeFromParent();
  cells_.clear();
}

void RewardFlight::makeCells() {
  while (cells_.size() < kCellCount) {
    const Ref<CGameUI> cell = LobbyScreens::make(lobbyScreens().rewardCell, layer_);
    // Without a cell the pool would never fill, so the loop has to stop here.
    if (!cell) return;
    cell->setNodeVisible("base_frame", false);
    cell->setContentSize(kCellSize);
    cell->setScale(kCellScale);
    dynamic_cast<LobbyRewardCell&>(*cell).setFlying();
    cells_.push_back(cell);
  }
}

void RewardFlight::launch(CGameUI& cell, const sGameReward& reward, Vec2 start, float delay) {
  // A cell that still has a parent is taken to be in flight, and is finished off before it gets
  // its new reward.
  if (cell.parent()) cell.TimelineAniEnd();
  dynamic_cast<LobbyRewardCell&>(cell).setReworld(reward.type, reward.kind, LobbyRewardCell::kNoCount);
  cell.setPosition(start);
  if (const auto trail = ParticleSystem::create("Img/ui/effect/particle_reward.plist")) {
    trail->setName("Particle");
    cell.addChild(trail, -1);
  }
  // The closing call holds the cell by reference, so `cells_` must keep it alive until then. The
  // tenth cell waits 0.9 seconds and lands 1.9 seconds after the launch.
  cell.runAction(act::sequence(
      {act::delay(delay), swoop(start, GetRewardPoint(reward.type)), act::call([&cell] { cell.TimelineAniEnd(); })}));
  layer_.AddEffectUI(&cell);
}
