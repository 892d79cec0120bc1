/*
 * Feeds hand-written JSON to the socket manager as if the server had pushed it, then checks the
 * client's singletons: arrivals, guild, posts, soldiers and the world map. Broken payloads come
 * first and only have to be survived; the later tests send well-formed ones and check what
 * changed. Since the singletons are shared state, several tests clear, reset or count what they
 * are about to compare.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/diagnostics.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/socket_io_mgr.h"
#include "net/requests/world/network_world.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "registry/push_type.h"
#include "support/json.h"
#include "tests/net/world_requests.h"
#include "world/map/model/arrive_list_mgr.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_boss.h"
#include "world/map/objects/world_char.h"

namespace {

using enum eCashType;
using testing::ElementsAre;

// Callers check the effect straight after this, without settling, so the message has to be handled
// before Run_Msg_Result returns.
void push(std::string_view payload) {
  NSocketIoMgr::getInstancePtr()->Run_Msg_Result(fmt::format("[0, {}]", payload));
}

TEST_F(WorldRequests, EveryPushSurvivesATruncatedOrWronglyTypedPayload) {
  // Each tail brings its own leading comma because it is pasted right after a number; the empty
  // one leaves that number alone in its list, as in [21].
  const char* const kTails[] = {"",
                                ", null, null, null",
                                R"(, "a", "b", "c", "d", "e")",
                                ", 1, 2, 3, 4, 5",
                                ", [], [], [], [], []",
                                R"(, {"a": 1}, [[[]]], [-1, -1, -1], ["x", [1e300]], [[7]])"};
  for (int type = 0; type <= toInt(PushType::WorldObjectInfo); ++type) {
    if (type > toInt(PushType::AccelSupportDelete) && type < toInt(PushType::WorldMoveInfo)) continue;
    for (const char* tail : kTails) {
      push(fmt::format("[{}{}]", type, tail));
      // One tail fills both lists: type 21 with the second tail gives [0, [1, null, null, null],
      // [21, null, null, null]].
      NSocketIoMgr::getInstancePtr()->Run_Chat_Result(fmt::format("[0, [1{0}], [{1}{0}]]", tail, type));
    }
    player.step();
  }
  // Kind and action sit in a nested list, which none of the tails supplies, so they need a loop of
  // their own: 36 pairs with 6 tails each.
  for (int kind = 1; kind <= 6; ++kind) {
    for (int action = 1; action <= 6; ++action) {
      for (const char* tail : kTails) push(fmt::format("[1004, [{}, {}{}]]", kind, action, tail));
    }
  }
  player.run(1s);
  // Nonsense names rows that do not exist.
  std::ignore = engine::diagnostics::take();
  EXPECT_EQ(player.sceneType(), SceneType::Lobby);
}

TEST_F(WorldRequests, TheRaidOnAFieldEndsItsArrivalAndTheDefenceOfOneDoesNot) {
  auto& arrivals = *NArriveListMgr::getInstancePtr();
  arrivals.clear();
  // The two rows differ only in their id, 5 or 6, so the id that is left tells which push removed
  // its row.
  arrivals.UpdaterriveDataList(json(R"([[5, 4, ["Vex", 10101, 3, 4, 0, 0]], [6, 4, ["Vex", 10101, 3, 4, 0, 0]]])"));
  push(R"([22, [0, "0", "0", "3", "4"], [0, 0, 0, [5, 0, 1, ""]], []])");
  push(R"([21, [0, "0", "0", "3", "4"], [0, 0, 0, [6, 0, 1, ""]], []])");
  EXPECT_THAT(arrivals.GetArriveList(), ElementsAre(5));
  std::ignore = engine::diagnostics::take();  // The reports name no posts that can be opened.
}

TEST_F(WorldRequests, AGuildNoticeWithoutTheGuildOrTheMemberIsOnlyStored) {
  const auto& posts = *GamePostManager::getInstancePtr();
  const auto notice = [&](int type, std::string_view arguments) {
    const int before = posts.getChattingSize(ChatChannel::Guild);
    NSocketIoMgr::getInstancePtr()->Run_Chat_Result(
        fmt::format(R"([0, [77, 2, 1, "Vex", 10101, 0, 900, 12, "Vex did it", "", ""], [{}, {}]])", type, arguments));
    EXPECT_EQ(posts.getChattingSize(ChatChannel::Guild), before + 1) << type;
  };
  for (const int type : {101, 103, 104, 105}) notice(type, "[300]");
  EXPECT_TRUE(guild.listMember.empty());
  EXPECT_EQ(guild.nExp, 0);

  found(1);
  // Taken while there still is a master: after the two notices the only row left has the grade
  // Member.
  const UserId master = guild.GetGuildMaster()->nUid;
  notice(103, "[]");
  notice(104, "[]");
  ASSERT_EQ(guild.listMember.size(), 1u);
  EXPECT_EQ(std::tie(guild.listMember.front().nUid, guild.listMember.front().nGrade),
            std::tuple(master, GuildGrade::Member))
      << "the master has handed over, to someone not yet listed";
}

TEST_F(WorldRequests, AHomecomingThatIsHeardTwiceBringsItsSoldiersBackOnce) {
  auto& world = *NNetworkWorld::getInstancePtr();
  world.World_Soldier_Reset(json("[[1001, 50, 30]]"));
  GameItem& card = *ItemManager::getInstancePtr()->inventory().characters().front();
  card.m_nState = CardState::Away;
  const auto gold = player.cash(Gold);

  const auto comeHome = [&](std::string_view loot) {
    push(fmt::format("[25, [], {}, [[{}, {}, 1, 1, 0, 0, 1]], [[1001, 10, 4]], 9]", loot, card.m_nSvIndex,
                     card.dataId()));
  };
  comeHome("[100, 0, 0, 0]");
  // The row [1001, 10, 4] takes 4 from the 50 held and 10 from the 30 sent, which gives 46 and 20.
  // Counting this second push as well would give 42 and 10.
  comeHome("[]");
  const sSoldierInfo& boxers = *world.GetSoldierInfo(1001);
  EXPECT_EQ(std::tie(boxers.nHold, boxers.nSend, card.m_nState), std::tuple(46, 20, CardState::Ready));
  EXPECT_EQ(player.cash(Gold), gold + 100);
}

TEST_F(WorldRequests, PushesPlaceMoveAndRemoveThingsOnTheMap) {
  const auto& map = *NWorldObjMgr::getInstancePtr();
  push(R"([1004, [1, 1, 1, [900, 20, 21, 0, "Rival", 3, 500, [0, 0, 0, 0], 10101, "", -1]]])");
  ASSERT_TRUE(map.find<WorldChar>({20, 21}));
  // The same id, 900, on another tile has to move the character, so the old tile must be empty
  // afterwards.
  push(R"([1004, [1, 1, 1, [900, 24, 25, 0, "Rival", 3, 500, [0, 0, 0, 0], 10101, "", -1]]])");
  EXPECT_TRUE(map.find<WorldChar>({24, 25}) && !map.FindWorldObject({20, 21}));

  push("[1004, [2, 1, [200001, 30, 31, 1, 10000]]]");
  EXPECT_TRUE(map.find<WorldBoss>({30, 31}));
  push("[1004, [2, 2, [200001, 30, 31]]]");
  EXPECT_FALSE(map.FindWorldObject({30, 31}));
}

TEST_F(WorldRequests, AnOwnMarchThatIsPushedBeforeItsReplyIsLeftToTheReply) {
  // The second value is the player's own id, which is what makes march 7 an own one.
  push(fmt::format("[1003, [7, {}, 1, 0, 20, 21, 24, 25, 60, 60]]", player.id()));
  EXPECT_FALSE(NWorldObjMgr::getInstancePtr()->FindArrow(7));
}

}  // namespace
