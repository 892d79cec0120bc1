/*
 * Changes the guards of the gatehouse and checks that its screen follows. The account starts with
 * three cards on the school's defence and 400 soldiers in hand, some of which are then posted as
 * guards. The battle points are read before and after, on the same open screen.
 */
#include <gtest/gtest.h>

#include "server/account/cards.h"
#include "server/account/user.h"
#include "server/cards/decks.h"
#include "server/school/school.h"
#include "server/school/troop.h"
#include "server/store/store.h"
#include "support/facility_ring.h"
#include "support/player.h"
#include "support/soldier_rows.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace std::chrono_literals;

namespace {

constexpr DataId kRookie = 3001;

// Keeps only the digits, so separators do not matter; a text without digits gives 0.
int number(std::string text) {
  std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
  return text.empty() ? 0 : std::stoi(text);
}

TEST(Services, GuardsPostedAtTheGatehouseRaiseItsTableAndTotalAtOnce) {
  Player player{Account::afterTutorial().atLevel(10).with([](server::User& user) {
    for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
    user.store.get<server::Troop>(user.id, kRookie).held = 400;
    std::vector<CardId> guards;
    for (const server::Card* card : user.cards.strongest(3)) guards.push_back(card->id);
    // A saved deck has five places, and 0 marks an empty one: three guards become three ids
    // followed by two zeros.
    guards.resize(5, 0);
    server::saveDeck(user, server::DeckKind::WorldDefence, guards);
  })};
  openFromRing(player, SchoolNpc::Security, PopupId::SchoolSecurity);
  player.settle();
  const int before = number(player.text("num_battle_point"));
  player.screenshot("services_gatehouse_guards_before");

  player.tap("button_set_soldier");
  player.run(1s);
  player.settle();
  auto& lobby = dynamic_cast<LobbyLayer&>(player.layer());
  CGameUI* posting = lobby.FindPopupUI(PopupId::RokSoldier);
  ASSERT_TRUE(posting && posting->isVisible());
  player.screenshot("services_gatehouse_posting_open");
  EXPECT_TRUE(player.seesText("Boxing Rookie"));  // the soldiers that can be posted are listed
  // The rows fill their panel, but for its margin.
  EXPECT_GT(soldierRowShare(*posting), 0.95F);
  // Several buttons may bear this name, some of them in hidden parts of the tree, so the first one
  // that is really visible is taken.
  engine::Node* plus = nullptr;
  for (engine::Node* button : player.findAll("button_plus")) {
    if (!plus && button->isVisibleInTree()) plus = button;
  }
  ASSERT_NE(plus, nullptr);
  player.hold(plus, 1s);
  player.screenshot("services_gatehouse_posting");
  player.tap("button_set_complete");
  player.run(1s);
  player.settle();
  EXPECT_FALSE(posting->isVisible());
  // The gatehouse has not been opened again since the posting, so the higher total shows that the
  // open screen was refreshed.
  EXPECT_GT(number(player.text("num_battle_point")), before);
  EXPECT_TRUE(player.seesText("Boxing Rookie"));
  player.screenshot("services_gatehouse_guards_after");
}

}  // namespace
