/*
 * Checks that a purchase receipt stays stored from the moment it is reported until the scripted
 * server answers. The fixture loads a game and points the network manager at a base address. A
 * test then reports a receipt, lets the server answer or cut the connection, runs the game until
 * it settles and counts what KeptReceipts::load() returns.
 */
#include <gtest/gtest.h>

#include "net/connection/net_user_info.h"
#include "net/connection/network_mgr.h"
#include "shop/model/kept_receipts.h"
#include "support/net/network_driver.h"
#include "support/net/scripted_server.h"

namespace {

const sKeptReceipt kPaid{GoodsKind::Package, 2001, 0, R"({"orderId":"a","productId":"corvane.goods.2001"})", "s"};

class Receipts : public testing::Test {
 protected:
  Receipts() {
    game.loadGame();
    NNetworkMgr::getInstancePtr()->setAccountBase("http://server/");
  }

  NetworkDriver game;
  ScriptedServer server{game};
};

TEST_F(Receipts, AReceiptIsKeptUntilTheServerAnswersEvenWithARefusal) {
  ASSERT_TRUE(KeptReceipts::report(kPaid));
  EXPECT_EQ(KeptReceipts::load().size(), 1u);
  // A refusal counts as an answer too, so the kept list goes from one to none here just as it does
  // after the second answer below.
  server.answer("[2, 167]");
  game.settle();
  EXPECT_TRUE(KeptReceipts::load().empty());

  ASSERT_TRUE(KeptReceipts::report(kPaid));
  server.answer("[0, 0, []]");
  game.settle();
  EXPECT_TRUE(KeptReceipts::load().empty());
}

TEST_F(Receipts, AReceiptWhoseCommandIsLostIsKeptAndSentAgainOneAfterTheOther) {
  ASSERT_TRUE(KeptReceipts::report(kPaid));
  server.cutConnection();
  game.settle();
  ASSERT_EQ(KeptReceipts::load().size(), 1u);
  EXPECT_EQ(KeptReceipts::load().front().receipt, kPaid.receipt);

  sKeptReceipt second = kPaid;
  second.receipt = R"({"orderId":"b","productId":"corvane.goods.2001"})";
  KeptReceipts::report(second);
  server.cutConnection();
  game.settle();
  ASSERT_EQ(KeptReceipts::load().size(), 2u);

  // One call starts the whole chain: the first answer takes the list from two to one, and the
  // second receipt goes out without another reportKept().
  KeptReceipts::reportKept();
  game.step();
  EXPECT_TRUE(server.hasCommand()) << "the first is sent";
  server.answer("[0, 0, []]");
  game.settle();
  EXPECT_EQ(KeptReceipts::load().size(), 1u);
  server.answer("[0, 0, []]");
  game.settle();
  EXPECT_TRUE(KeptReceipts::load().empty());
  EXPECT_FALSE(KeptReceipts::report({GoodsKind::None, 1, 0, "r", "s"})) << "no request reports it";
  EXPECT_TRUE(KeptReceipts::load().empty());
}

}  // namespace
