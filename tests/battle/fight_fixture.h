#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "battle/actors/ai/script/ai_data_mgr.h"
#include "data/reply.h"
#include "engine/scene/geometry.h"
#include "support/fight_driver.h"

// The ground of the tests of fighters in a fight: their minds and their bodies.

inline constexpr uint32_t kJun = 10101, kMina = 10201, kFreshman = 19001, kPunk = 20101;

MATCHER_P2(IsNear, point, range, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ")";
  return arg.distance(point) <= range;
}

class Ai : public testing::Test, protected FightDriver {
 protected:
  /// Gives the key of a script with these rules.
  static const char* script(const std::string& rules) {
    const Json::Value file = *parseJson(R"([{"AiKey": "test", "Ai": [)" + rules + "]}]");
    NAiDataMgr::getInstancePtr()->LoadAiType(file);
    return "test";
  }

  static const char* once(const std::string& events) {
    return script(R"({"time": 0.6, "count": 1, "runAi": [)" + events + "]}");
  }

  /// A hero who stays where it is.
  Character& bystander(engine::Vec2 at) {
    Character& jun = hero(kJun, at);
    jun.ai().active = false;
    setFullHp(jun, 1e6F);
    return jun;
  }

  /// An enemy that sees nobody, and so only follows its script.
  Character& puppet(engine::Vec2 at, std::string_view key = "") {
    Character& punk = enemy(kPunk, at, key);
    punk.ai().sightRange = 0;
    return punk;
  }

  /// The whole seconds at which a rule has cleared the fighter's sight range.
  std::vector<int> firings(Character& fighter, int seconds) {
    std::vector<int> times;
    step(10);
    for (int second = 1; second <= seconds; ++second) {
      fighter.ai().sightRange = 1;
      run(std::chrono::seconds{1});
      if (fighter.ai().sightRange == 0) times.push_back(second);
    }
    return times;
  }
};

/// The fighter's body: its moves, looks and skeletons, in the same fight.
using Body = Ai;
