#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "net/requests/guild/network_community.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "server/guild/guild.h"
#include "server/rules.h"
#include "server/school/school.h"
#include "support/player.h"

/// With gold, guild materials and all the staff.
inline Account wellOff(std::string name = "Ann") {
  return Account::afterTutorial()
      .named(std::move(name))
      .withCash(eCashType::Gold, 500'000)
      .with([](server::User& user) {
        for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, toEnum<SchoolNpc>(npc), 2);
        for (int kind = 0; kind < server::kGuildMaterialCount; ++kind) {
          user.bag.add(server::Pocket::GuildMaterial, kind, 50);
        }
      });
}

/// The school's, the guild's and the world's commands and pushes, between the real client and the real server.
class WorldRequests : public testing::Test {
 public:
  /// Takes what a send returned.
  void sent(bool queued) {
    EXPECT_TRUE(queued);
    player.settle();
  }
  auto purse() const {
    using enum eCashType;
    return std::tuple(player.cash(Gold), player.cash(Gem), player.cash(RedStone), player.cash(BlueStone));
  }
  GuildId found(int joinType) {
    sent(community.Guild_Create_Send("Crows", {.nJoinType = joinType, .strDesc = "Caw"}));
    return guild.nGuildUid;
  }

  Player player{wellOff()};
  NNetworkCommunity& community = *NNetworkCommunity::getInstancePtr();
  Guild_Info& guild = community.guildInfo();
  GlobalGameEventMgr& jobs = *GlobalGameEventMgr::getInstancePtr();
  LobbyNpcManager& school = *LobbyNpcManager::getInstancePtr();
};
