#include "support/rival_attack.h"

#include <gtest/gtest.h>

#include <vector>

#include "registry/command_id.h"
#include "registry/world_move.h"
#include "server/account/cards.h"
#include "server/world/city.h"
#include "support/other_player.h"
#include "support/player.h"
#include "world/map/model/arrive_list_mgr.h"

void attackFromNextDoor(Player& player, const OtherPlayer& rival, server::Tile home) {
  std::vector<CardId> deck;
  rival.edit([&](server::User& user) {
    server::placeSchool(user, {home.x + 4, home.y});
    for (const server::Card* card : user.cards.strongest(3)) deck.push_back(card->id);
  });
  const Answer sent = rival.send(CommandId::WorldStartMove, {{"destx", home.x},
                                                             {"desty", home.y},
                                                             {"deck", deck},
                                                             {"chrs", deck},
                                                             {"type", toInt(eWorld_Move::Attack)},
                                                             {"military", Json::Value{Json::arrayValue}}});
  ASSERT_EQ(sent.code(), ResultCode::Ok);
  player.waitUntil([] { return NArriveListMgr::getInstancePtr()->size() == 1; });
  player.settle();
}
