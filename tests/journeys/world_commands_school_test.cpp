/*
 * Walks a player through commands on the world map: a tile is tapped, its ring opens, a ring
 * command leads to a popup, a message or another view, and the test then looks at what came of it.
 * Where a command goes to the server, its name is sought in the record that takeCommands hands
 * over and empties, so that record is taken once before the decisive tap and again after it. Times
 * and prices are read from the popup first and then compared with the march or the purse, which
 * ties what the player was shown to what happened. The tests share helpers and named tiles, while
 * each makes its own Commander.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string_view>

#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "mail/chat/game_chat_popup.h"
#include "net/requests/world/network_world.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/world_jobs.h"
#include "registry/consume_type.h"
#include "registry/result_code.h"
#include "registry/world_move.h"
#include "server/account/bag.h"
#include "server/school/school.h"
#include "server/world/city.h"
#include "server/world/tile.h"
#include "support/city_map.h"
#include "support/player.h"
#include "support/world_commander.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/popups/commands/game_world_gethering_popup.h"
#include "world/popups/commands/game_world_ready_popup.h"
#include "world/popups/commands/game_world_soldier_ready.h"
#include "world/popups/commands/game_world_target_popup.h"
#include "world/popups/commands/march_numbers.h"
#include "world/popups/tiles/game_world_book_mark.h"
#include "world/popups/tiles/game_world_recon_popup.h"

using namespace engine;

using testing::Contains;
using testing::Not;

TEST(WorldCommands, ARallyOnASchoolTakesItsSoldiers) {
  Commander player;
  const OtherPlayer rival = player.addRival();
  player.joinGuild();
  player.openMap();
  // Having joined a guild decides the ring: the rival's school gives EnemySchool here, while the
  // tests below that skip joinGuild get SchoolWithoutGuild for the same tile.
  const GameWorldTargetPopup& ring = player.tapRing(Commander::tile(kRival), RingType::EnemySchool);
  EXPECT_EQ(ring.targetUser(), rival.id());
  auto* popup = &player.commandPopup<GameWorldGetheringPopup>(RingCommand::GetherAttack, PopupId::WorldGathering);
  EXPECT_EQ(player.text("text_enermy_name"), "Bea");
  EXPECT_EQ(player.text("time_num"), Commander::expectedTime(kRival));
  ASSERT_TRUE(popup->soldiers()->isVisible());

  // The deck is filled, one soldier is added, and the fourth checkbox sets the wait, which comes
  // back below as 3600 seconds on the march.
  player.tap("button_auto");
  player.tap("button_plus");
  player.tap("checkbox_4");
  ASSERT_EQ(popup->soldiers()->chosenTotal(), 1);
  player.run(1s);
  player.screenshot("world_gathering_school");
  // Empties the record, so that what is taken after the tap comes from the tap and not from
  // opening the map or the popup.
  player.takeCommands();
  player.tap("button_gethering");
  player.settle();
  EXPECT_THAT(player.takeCommands(), Contains("world_muster_attack"));
  // The popup is read here after it has closed, so the test counts on closing to hide it and not
  // to destroy it.
  EXPECT_EQ(popup->march().vecSoldierCount, std::vector<int>{1});
  EXPECT_FALSE(popup->isVisible());

  // The rally waits the chosen hour, and then marches for the time shown.
  EXPECT_EQ(onlyMarch().totalSeconds, 3600);
  player.skip(3600s);
  player.settle();
  // The one march now carries a new totalSeconds: the 3600 of the wait has given way to the length
  // of the road. It is turned into text because the popup's time was compared as text too.
  EXPECT_EQ(travelTimeText(onlyMarch().totalSeconds), Commander::expectedTime(kRival));
}

TEST(WorldCommands, TheBookmarkCommandProposesTheTilesName) {
  Commander player;
  player.openMap();
  // Kept as a string of its own, so the later comparison does not hang on what the ring holds once
  // the command has run.
  const std::string title = player.tapTile(Commander::tile(Commander::kMonster)).titleText();
  // The ending leaves the monster's name open but fixes the level: " Lv.10" or " Lv.11" would not
  // match.
  EXPECT_THAT(title, testing::EndsWith(" Lv.1"));
  player.command(RingCommand::BookMark);
  ASSERT_NE(player.popup<GameWorldBookMarkSave>(PopupId::WorldBookMarkSave), nullptr);
  EXPECT_TRUE(player.seesText(title));
}

TEST(WorldCommands, AnAttackOnASchoolTakesTheTimeThatItShows) {
  Commander player;
  player.addRival();
  player.openMap();
  player.tapRing(Commander::tile(kRival), RingType::SchoolWithoutGuild);
  auto* popup = &player.commandPopup<GameWorldReadyPopup>(RingCommand::Attack, PopupId::WorldReady);
  // The same popup class also serves gathering on a field, so the visible node shows that it was
  // opened for an attack.
  EXPECT_TRUE(popup->findByName("node_attack")->isVisible());
  EXPECT_EQ(player.text("text_target"), "Bea");
  // Taken before the tap, since the popup is closed by the time the march exists to be compared
  // with it.
  const std::string shown = player.text("time_num");
  EXPECT_EQ(shown, Commander::expectedTime(kRival));
  player.run(1s);
  player.screenshot("world_ready_school");
  player.takeCommands();
  player.tap("button_start");
  player.settle();

  EXPECT_THAT(player.takeCommands(), Contains("world_start_move"));
  EXPECT_EQ(travelTimeText(onlyMarch().totalSeconds), shown);
  EXPECT_FALSE(popup->isVisible());
}

TEST(WorldCommands, ScoutsSetOutFromTheRingForWhatItShowsAndThenRest) {
  Commander player{Account::afterTutorial().withCash(eCashType::Gold, 50'000).with([](server::User& user) {
    server::setResearchLevel(user, kScouting, 1);
  })};
  player.addRival();
  player.openMap();
  player.tapRing(Commander::tile(kRival), RingType::SchoolWithoutGuild);
  auto* popup = &player.commandPopup<GameWorldReconPopup>(RingCommand::Recon, PopupId::WorldRecon);
  const int64_t price = amountIn(player.text("num_gold"));
  ASSERT_GT(price, 0);
  // Read after the popup has opened and before the scouts are sent, so the difference checked
  // below is the price of this one scouting and nothing earlier.
  const int64_t gold = player.cash(eCashType::Gold);
  player.takeCommands();
  player.tap("button_recon");
  player.settle();
  EXPECT_THAT(player.takeCommands(), Contains("world_recon_user"));
  EXPECT_EQ(player.cash(eCashType::Gold), gold - price);
  EXPECT_FALSE(popup->isVisible());

  // The scouts rest for ten seconds before they go out again.
  player.tapRing(Commander::tile(kRival), RingType::SchoolWithoutGuild);
  // Uses command and not commandPopup, because this time a message has to come in place of the
  // popup. The pointer from the first visit serves to show that it stays hidden.
  player.command(RingCommand::Recon);
  EXPECT_TRUE(player.seesMessage(MessageId::ReconCoolingDown));
  EXPECT_FALSE(popup->isVisible());
  // Lets the rest run out. The commandPopup call that follows is itself the last check, as it has
  // to come back with the recon popup.
  player.run(10s);
  player.tapRing(Commander::tile(kRival), RingType::SchoolWithoutGuild);
  player.commandPopup<GameWorldReconPopup>(RingCommand::Recon, PopupId::WorldRecon);
}

// Three stages build on one another: the first spends the single form and leaves the school on the
// target, the second relies on both of these, and the third adds a new form so that the marching
// team alone can be the reason for the refusal.
TEST(WorldCommands, TheSchoolMovesWithATransferFormAndNotWhileATeamMarches) {
  Commander player{Account::afterTutorial().with(
      [](server::User& user) { user.bag.add(server::Pocket::Consumable, kTransferForm, 1); })};
  player.openMap();
  const server::Tile target = player.emptyTileNear();
  // Asks the server's records where the school stands, so that a move is proved there and not just
  // on the map. The edit call hands the user to a callback, hence the value is carried out through
  // a captured variable.
  const auto serverHome = [&] {
    server::Tile home{};
    player.edit([&](server::User& user) { home = server::homeOf(user); });
    return home;
  };

  // The move asks first, and uses the form.
  player.tapRing(Commander::tile(target), RingType::Empty);
  player.command(RingCommand::Move);
  EXPECT_TRUE(player.seesMessage(MessageId::AskMoveSchool));
  // Emptied between the question and the answer, so the command found afterwards was sent by the
  // confirmation.
  player.takeCommands();
  player.confirm();
  player.settle();
  EXPECT_THAT(player.takeCommands(), Contains("world_avatar_reposition"));
  EXPECT_EQ(serverHome(), target);
  // The client's own school must agree with the server's, and the bag must no longer offer a form,
  // since the account began with exactly one.
  EXPECT_EQ(ownAvata().tile, Commander::tile(target));
  EXPECT_FALSE(ItemManager::getInstancePtr()->consumeBag().IsUseConsumeItemType(ConsumeType::AvataReposition));

  // Without a form the ring offers the bag instead, and the school stays.
  player.tapRing(Commander::tile(Commander::kHome), RingType::Empty);
  // The old home tile gives an empty ring because the school has left it in the stage before.
  player.command(RingCommand::Move);
  EXPECT_TRUE(player.seesMessage(MessageId::NoMoveItem));
  player.run(0.5s);
  player.screenshot("world_move_no_form");
  player.confirm();
  player.settle();
  EXPECT_THAT(player.takeCommands(), Not(Contains("world_avatar_reposition")));
  EXPECT_EQ(serverHome(), target);

  // With a team on the road the school may not move, form or not.
  player.edit([](server::User& user) { user.bag.add(server::Pocket::Consumable, kTransferForm, 1); });
  // The form was added on the server's side, so the player logs in again to start from the changed
  // account, and then needs the map opened anew.
  player.relogin();
  player.openMap();
  const GameItem& hunter = **ItemManager::getInstancePtr()->inventory().characters().begin();
  // Sends one card against the monster directly, without the popup, because this stage needs a
  // team on the road and not the way it is chosen.
  NNetworkWorld::getInstancePtr()->World_monster_Attack_Move_Send(Commander::tile(Commander::kMonster),
                                                                  {hunter.m_nSvIndex});
  player.settle();
  ASSERT_EQ(Commander::marches(), 1);
  // The map follows the team as it sets out, and shows its popup.
  player.run(1s);
  if (player.sees("Button_off")) player.tap("Button_off");
  // Away from the road that the team takes.
  player.tapRing(Commander::tile(player.emptyTileNear({Commander::kHome.x - 1, Commander::kHome.y + 2})),
                 RingType::Empty);
  player.command(RingCommand::Move);
  // A form is in the bag, so the refusal comes from the march. It also comes before the question:
  // AskMoveSchool must not appear.
  EXPECT_TRUE(seesError(player, ResultCode::CantUseToOnMove));
  EXPECT_FALSE(player.seesMessage(MessageId::AskMoveSchool));
  EXPECT_EQ(serverHome(), target);
}

TEST(WorldCommands, GatherersAreCalledBackFromTheirFieldsRing) {
  Commander player;
  player.openMap();
  player.tapTile(Commander::tile(Commander::kField));
  // No card is chosen before the start, because the popup for gathering opens with its deck
  // already filled.
  player.commandPopup<GameWorldReadyPopup>(RingCommand::Collect, PopupId::WorldReady);
  player.tap("button_start");
  player.settle();
  // The count is tested first, so that onlyMarch is asked for its kind when there is exactly one
  // march. Arriving turns the kind into Collecting, and the field's ring changes to OwnField with
  // it.
  player.waitUntil([] { return Commander::marches() == 1 && onlyMarch().kind == eWorld_Move::Collecting; }, 60s,
                   "the gatherers to reach the field");
  player.settle();

  player.tapRing(Commander::tile(Commander::kField), RingType::OwnField);
  player.screenshot("ring_own_field");
  player.takeCommands();
  player.command(RingCommand::Return);
  player.settle();
  EXPECT_THAT(player.takeCommands(), Contains("world_collect_cancel"));
  // Calling back does not remove the march: the same team is still under way, now with the kind
  // for the road home.
  EXPECT_EQ(onlyMarch().kind, eWorld_Move::CollectReturn);
}

TEST(WorldCommands, TheOwnSchoolsRingLeadsIntoTheSchool) {
  Commander player;
  player.openMap();
  player.tapRing(Commander::tile(Commander::kHome), RingType::OwnSchool);
  player.command(RingCommand::GotoLobby);
  // The layer's state is read after the change of view has had its time to run.
  player.run(kViewChange);
  player.settle();
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::School);
}

TEST(WorldCommands, ARingBesideTheHudStaysWhereItsButtonsCanBeTapped) {
  Commander player;
  GameWorldTileMap& map = player.openMap();
  // A tile just above the HUD's buttons at the bottom of the screen: its ring reaches down among them.
  player.tapAt({420, 170});
  player.settle();
  GameWorldTargetPopup& ring = player.ring();
  ASSERT_TRUE(ring.isVisible());
  // The tap named a point on the screen, so the tile it hit is learned from the ring.
  const Vec2 tile = ring.tile();
  // The map has moved the tile up, and the ring still stands on it.
  EXPECT_EQ(ring.position(), map.GetTileToPosTransPos(tile));
  player.screenshot("ring_beside_hud");

  player.command(RingCommand::ChatPos);
  // The link and the text show whole numbers: a tile at 12, 34 gives the link "12,34" and a text
  // that starts with "[x : 12, y : 34]", followed by the ring's title.
  const auto x = static_cast<int>(tile.x);
  const auto y = static_cast<int>(tile.y);
  // The chat window holds the tile as its link and offers the rest to be sent.
  const auto* chat = dynamic_cast<GameChatPopup*>(dynamic_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::Chat));
  ASSERT_TRUE(chat);
  EXPECT_EQ(chat->heldLink(), fmt::format("{},{}", x, y));
  EXPECT_EQ(player.get<TextField>("textfield_chat").text(), fmt::format("[x : {}, y : {}] {}", x, y, ring.titleText()));
  EXPECT_FALSE(ring.isVisible());
}

TEST(WorldCommands, ThePostCommandWritesToTheTileOwner) {
  Commander player;
  player.addRival();
  player.openMap();
  player.tapRing(Commander::tile(kRival), RingType::SchoolWithoutGuild);
  player.command(RingCommand::Post);
  // The receiver's field marks the letter's form as open. The owner's name must be filled in
  // already, while the title is left empty for the player.
  player.waitFor("text_field_recieve_player_id");
  EXPECT_EQ(player.get<TextField>("text_field_recieve_player_id").text(), "Bea");
  EXPECT_EQ(player.get<TextField>("text_field_mail_title").text(), "");
  player.screenshot("world_post_writer");
}
