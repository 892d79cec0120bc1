#include "world/popups/tiles/map_distance.h"

std::optional<float> distanceFromSchool(const CGameUI& /*screen*/, engine::Vec2 /*tile*/) {
  return std::nullopt;
}
