/*
 * Follows marches from the world map's popups to the server and back: fields, monsters, bosses,
 * back streets and forts, with the refusals that must cost nothing. A test opens the map, raises a
 * tile's ring or popup, fills the deck or leaves it empty, and compares the labels with the
 * popup's own numbers, the commands sent, the energy left and the march that results. The record
 * of commands is emptied by each takeCommands, so the order of those calls decides which taps a
 * check covers. Changes made to the server's user after the player exists are followed by a new
 * login where the map has to show them.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "cards/widgets/square/game_deck_setting_cell.h"
#include "data/records/school.h"
#include "engine/render/sprite.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "mail/chat/game_chat_popup.h"
#include "net/requests/job_types.h"
#include "net/requests/school/network_npc.h"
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
#include "shop/cells/game_reward_item.h"
#include "support/engine/screen_fit.h"
#include "support/player.h"
#include "support/text_size.h"
#include "support/world_commander.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/lobby/lobby_screens.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/model/world_records.h"
#include "world/map/objects/world_main_fort.h"
#include "world/map/objects/world_object.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/popups/commands/game_world_boss_popup.h"
#include "world/popups/commands/game_world_gethering_popup.h"
#include "world/popups/commands/game_world_monster_popup.h"
#include "world/popups/commands/game_world_ready_fort_popup.h"
#include "world/popups/commands/game_world_ready_popup.h"
#include "world/popups/commands/game_world_soldier_ready.h"
#include "world/popups/commands/game_world_target_popup.h"
#include "world/popups/commands/game_world_target_popup_button.h"
#include "world/popups/commands/march_numbers.h"
#include "world/popups/tiles/game_world_book_mark.h"
#include "world/popups/tiles/game_world_recon_popup.h"

using namespace engine;

using testing::Contains;
using testing::Not;

namespace {

/// The smallest size on the screen of the amounts that the rewards show; none gives 0.
float smallestRewardAmount(const Player& player) {
  // Zero stands for nothing found yet, so the first size replaces it and later ones are compared:
  // 20, 16, 18 leave 20, 16, 16.
  float smallest = 0;
  for (Node* node : player.findAll("num")) {
    auto* text = dynamic_cast<Text*>(node);
    // Hidden and empty labels are left out, since the player doesn't see them and their size would
    // spoil the minimum.
    if (!text || !text->isVisibleInTree() || text->text().empty()) continue;
    // Other labels are called "num" as well, such as the cost on the attack button, so a label
    // counts when a reward is found among its ancestors.
    bool inReward = false;
    for (Node* up = text->parent(); up && !inReward; up = up->parent()) inReward = dynamic_cast<GameRewardItem*>(up);
    if (!inReward) continue;
    // The distance between two points one unit apart in height gives the scale on the screen: a
    // font of 20 in a node shown at 0.9 counts as 18.
    const float size = text->shownFontSize() * (text->toWorld({0, 1}).y - text->toWorld({0, 0}).y);
    smallest = smallest == 0 ? size : std::min(smallest, size);
  }
  return smallest;
}

}  // namespace

TEST(WorldCommands, AFieldShowsTheYieldOfItsOwnKind) {
  Commander player;
  for (const auto& [kind, icon] : {std::pair{2, "ui_icon_gold.png"}, std::pair{4, "ui_icon_redstone.png"}}) {
    SCOPED_TRACE(icon);
    // The kind is changed on the same field in both rounds. The site is used without a check, so
    // the account must have a field at kField.
    player.edit([kind](server::User& user) {
      server::findSite(user.game, Commander::kField, server::SiteKind::Field)->dataId = kind;
    });
    // The player logs in again so that the map is built from the changed field and not from what
    // the client already knew.
    player.relogin();
    player.openMap();
    player.tapTile(Commander::tile(Commander::kField));
    const engine::Node& holder = player.get("node_resource_icon");
    // Exactly one child is asked for, so an icon left from another kind beside the right one would
    // fail too.
    ASSERT_EQ(holder.children().size(), 1u);
    const auto* sprite = dynamic_cast<const engine::Sprite*>(holder.children().front().get());
    ASSERT_TRUE(sprite);
    // A second sprite made from the expected picture gives the frame to compare with, so the test
    // needs no knowledge of where the picture is stored.
    EXPECT_EQ(sprite->frame(), engine::Sprite::create(icon)->frame());
    player.screenshot(fmt::format("ring_field_{}", kind));
  }
}

TEST(WorldCommands, AMonsterFallsToTheAutomaticDeck) {
  Commander player;
  player.openMap();
  auto* popup = &player.attackTheMonster();
  EXPECT_FALSE(player.ring().isVisible());
  EXPECT_EQ(player.text("time"), Commander::expectedTime(Commander::kMonster));
  // A zero is an empty slot. The deck starts without cards, which makes the filled slots below the
  // work of the automatic button.
  EXPECT_THAT(popup->cards(), testing::Each(0u));

  player.tap("button_auto_setting");
  EXPECT_THAT(popup->cards(), Contains(Not(0u)));
  player.run(1s);
  player.screenshot("world_monster_popup");
  // Amounts smaller than 16 on the screen count as too small to read.
  EXPECT_GE(smallestRewardAmount(player), 16);
  const int64_t energy = worldEnergy();
  // The cost is read from inside the attack button, because the name "num" is used by other
  // labels. It must equal the popup's own number before it is used to check the energy spent.
  const int cost = std::stoi(player.textIn("num", "button_attack"));
  EXPECT_EQ(cost, popup->attackCost());
  player.takeCommands();
  player.tap("button_attack");
  player.settle();

  // Command, energy and march are checked together: the attack must be sent, paid for once at the
  // shown cost, and set out for the shown time.
  EXPECT_THAT(player.takeCommands(), Contains("world_monster_attack_move"));
  EXPECT_EQ(worldEnergy(), energy - cost);
  const CArrowData& march = onlyMarch();
  EXPECT_EQ(travelTimeText(march.totalSeconds), Commander::expectedTime(Commander::kMonster));
  EXPECT_FALSE(popup->isVisible());
}

// Carries no state of its own; the parameter is the window's size, so the layout is checked in
// several shapes.
class MonsterRewards : public testing::TestWithParam<Size> {};

TEST_P(MonsterRewards, EachThingThatTheMonsterLeavesShowsItsCount) {
  Commander player{Account::afterTutorial(), GetParam()};
  player.openMap();
  auto& popup = player.attackTheMonster();
  player.run(1s);
  expectFits(player, popup, Placement::Centred, "world_monster_rewards");
  // The monster of the first level leaves gold and stones by their amount, and one rice and one rice ball.
  const auto frame = [](const char* picture) { return Sprite::create(picture)->frame(); };
  // Filled by picture name. A picture that is not found reads back as an empty string, which fails
  // the comparison with its count.
  std::map<std::string, std::string> counts;
  // Held in a std::function so that the lambda can call itself on the children.
  const std::function<void(Node&)> walk = [&](Node& node) {
    if (auto* cell = dynamic_cast<GameRewardItem*>(&node); cell && cell->isVisibleInTree()) {
      const Node& holder = *cell->get("node_consumeitem_img");
      // Leaves this reward alone: the return ends the visit to one node, and the walk goes on with
      // its neighbours.
      if (holder.children().empty()) return;
      const auto* icon = dynamic_cast<const Sprite*>(holder.children().front().get());
      for (const char* picture : {"ingredient_rice.png", "food_rice_ball.png", "ui_icon_gold.png"}) {
        // A reward is recognised by the frame of its icon, and its label is stored as text, so "1"
        // is compared with "1" and not with a number.
        if (icon && icon->frame() == frame(picture)) counts[picture] = player.text(cell->get("num"));
      }
      // What lies inside a reward is not walked again, because its icon and count have been read
      // here.
      return;
    }
    for (Node* child : node.children()) walk(*child);
  };
  walk(popup);
  EXPECT_EQ(counts["ingredient_rice.png"], "1");
  EXPECT_EQ(counts["food_rice_ball.png"], "1");
  EXPECT_EQ(counts["ui_icon_gold.png"], "500");

  // Each of its five rewards lies whole inside the strip, with no scroll bar across the counts.
  GameTableViewUI* list = nullptr;
  // Looks through the whole popup without stopping, so the last visible list found is the one
  // used. The popup must show just the strip of rewards for this to be the right one.
  const std::function<void(Node&)> find = [&](Node& node) {
    if (auto* table = dynamic_cast<GameTableViewUI*>(&node); table && table->isVisibleInTree()) list = table;
    for (Node* child : node.children()) find(*child);
  };
  find(popup);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->rowCount(), 5);
  const engine::Rect seen = list->tableView()->worldBounds();
  // The strip scrolls when its content is wider than its window; the check on the scroll bar below
  // matters in that case alone.
  const bool scrolls = list->getTableContentSize().width > list->GetViewSIze().width;
  for (int index = 0; index < list->rowCount(); ++index) {
    Node* content = list->contentAt(index);
    // A row may have no content when it isn't on the screen, so the message names the reward that
    // is missing before its cell is used.
    ASSERT_NE(content, nullptr) << "reward " << index << " is not shown";
    auto* cell = dynamic_cast<GameRewardItem*>(content->childByTag(GameTableViewUI::kContentTag));
    ASSERT_NE(cell, nullptr) << index;
    const engine::Rect box = cell->worldBounds();
    // Half a unit is allowed on each side for rounding: with a strip from 100 to 500, a cell that
    // starts at 99.6 passes and one at 99.4 fails.
    EXPECT_TRUE(box.x >= seen.x - 0.5f && box.maxX() <= seen.maxX() + 0.5f && box.y >= seen.y - 0.5f &&
                box.maxY() <= seen.maxY() + 0.5f)
        << "reward " << index << " is cut by the strip's edge";
    if (scrolls && list->tableView()->isScrollBarEnabled()) {
      // The bar runs along the strip's foot, 2 to 7 above its bottom edge, in the strip's own scale.
      const float barTop = list->tableView()->toWorld({0, 7}).y;
      // Heights grow upwards, so the count's lower edge has to be at or above the top of the bar.
      EXPECT_GE(cell->get("num")->worldBounds().y, barTop) << "the scroll bar crosses reward " << index << "'s count";
    }
  }
}

// Runs the test in the usual size and in a wider and a narrower window; windowName tells the runs
// apart in the report.
INSTANTIATE_TEST_SUITE_P(Windows, MonsterRewards, testing::Values(Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

TEST(WorldCommands, SoldiersGoWithTheCardsToGatherAField) {
  Commander player;
  player.openMap();
  player.tapTile(Commander::tile(Commander::kField));
  auto* popup = &player.commandPopup<GameWorldReadyPopup>(RingCommand::Collect, PopupId::WorldReady);
  // Unlike the monster's popup, this one opens with cards in its deck, so soldiers can be added
  // straight away.
  EXPECT_THAT(popup->cards(), Contains(Not(0u)));
  EXPECT_EQ(player.text("time_num"), Commander::expectedTime(Commander::kField));
  GameWorldSoldierReady& soldiers = *popup->soldiers();
  ASSERT_FALSE(soldiers.entries().empty());
  const int limit = soldiers.limit();
  // The cards decide how many soldiers may go, a hundred for each grade: 12 grades allow 1200.
  EXPECT_EQ(limit, popup->grades() * 100);

  // Two steps up and one down leave a single soldier, which proves both buttons and gives the
  // count the march must carry.
  player.tap("button_plus");
  player.tap("button_plus");
  EXPECT_EQ(soldiers.chosenTotal(), 2);
  player.tap("button_minus");
  EXPECT_EQ(soldiers.chosenTotal(), 1);
  player.run(1s);
  player.screenshot("world_ready_field");
  player.takeCommands();
  player.tap("button_start");
  player.settle();

  EXPECT_THAT(player.takeCommands(), Contains("world_collect_start_move"));
  const CArrowData& march = onlyMarch();
  sWorldMoveSoldier chosen;
  // The popup's choice is fetched in the form used for sending, and then compared with the march
  // in both kinds and counts.
  soldiers.GetSoldierInfo(chosen);
  EXPECT_EQ(chosen.vecSoldierCount, std::vector<int>{1});
  EXPECT_EQ(march.soldierIds, chosen.vecSoldierId);
  EXPECT_EQ(march.soldierCounts, chosen.vecSoldierCount);
  EXPECT_EQ(travelTimeText(march.totalSeconds), Commander::expectedTime(Commander::kField));
}

TEST(WorldCommands, AGuildAttacksABossThreeTimesAtOnce) {
  Commander player{Account::afterTutorial()
                       .withCash(eCashType::Gem, 5000)
                       .withCash(eCashType::Gold, 100'000)
                       .withCash(eCashType::RedStone, 10'000)};
  // Bosses of level 1 need the first level of the raid research.
  NNetworkNpc::Npc_research_start_Send(GameWorldBossPopup::kRaidResearch, JobStart::AtOnce);
  player.settle();
  player.joinGuild();
  player.openMap();
  player.tapRing(Commander::tile(Commander::kBoss), RingType::Boss);
  auto* popup = &player.commandPopup<GameWorldBossPopup>(RingCommand::Attack, PopupId::WorldBoss);
  // The player is in a guild, so the part named for lacking one must be hidden.
  EXPECT_FALSE(popup->findByName("node_guild_off")->isVisible());
  const int cost = popup->attackCost();
  ASSERT_GT(cost, 0);
  // The highest number of attacks is a whole division: 100 energy at a cost of 30 allows 3, and
  // the remaining 10 buy nothing.
  EXPECT_EQ(popup->maxAttackCount(), static_cast<int>(worldEnergy() / cost));

  player.tap("Button_auto_select");
  while (popup->attackCount() > 3) player.tap("button_down");
  // The loop above can only lower the number. An account whose energy allows fewer than three
  // attacks stops here, before the figures below could mislead.
  ASSERT_EQ(popup->attackCount(), 3);
  EXPECT_EQ(player.textIn("num2", "Button_gathering"), "x3");
  EXPECT_EQ(player.textIn("num", "Button_gathering"), std::to_string(3 * cost));
  const std::string shownTime = player.text("time");
  EXPECT_EQ(shownTime, Commander::expectedTime(Commander::kBoss));
  player.run(1s);
  player.screenshot("world_boss_popup");
  EXPECT_GE(smallestRewardAmount(player), 16);
  const int64_t energy = worldEnergy();
  // Taken after the screenshot and just before the tap, so the raid command below belongs to this
  // button.
  player.takeCommands();
  player.tap("Button_gathering");
  player.settle();

  EXPECT_THAT(player.takeCommands(), Contains("world_raid_attack_move"));
  // Three attacks are paid for at once but leave as one march, which onlyMarch relies on. The
  // product is made in 64 bits to match the energy.
  EXPECT_EQ(worldEnergy(), energy - int64_t{3} * cost);
  EXPECT_EQ(travelTimeText(onlyMarch().totalSeconds), shownTime);
}

TEST(WorldCommands, ARallyOnABackStreetTakesTheChosenWait) {
  Commander player;
  player.joinGuild();
  player.openMap();
  player.tapRing(Commander::tile(Commander::kBackStreet), RingType::Alley);
  auto* popup = &player.commandPopup<GameWorldGetheringPopup>(RingCommand::GetherAttack, PopupId::WorldGathering);
  EXPECT_TRUE(popup->findByName("node_status_back_street")->isVisible());
  EXPECT_EQ(popup->waitOption(), 1);
  player.tap("checkbox_3");
  EXPECT_EQ(popup->waitOption(), 3);
  // A second tap on the chosen box must not clear it: the boxes work as a choice of one, and a
  // wait is set at all times.
  player.tap("checkbox_3");
  EXPECT_EQ(popup->waitOption(), 3);

  EXPECT_EQ(player.text("time_num"), Commander::expectedTime(Commander::kBackStreet));
  player.takeCommands();
  // Sent with an empty deck on purpose. The refusal comes as a message, no request leaves, and the
  // popup stays open, so the same rally can go on once the deck is filled.
  player.tap("button_gethering");
  player.settle();
  EXPECT_TRUE(player.seesMessage(MessageId::DeckEmpty));
  EXPECT_THAT(player.takeCommands(), Not(Contains("world_backstreet_muster_request")));
  EXPECT_TRUE(popup->isVisible());
  player.tap("button_auto");
  player.run(1s);
  player.screenshot("world_gathering_popup");
  // The record is emptied again, so the request found below comes from the second try.
  player.takeCommands();
  player.tap("button_gethering");
  player.settle();
  EXPECT_THAT(player.takeCommands(), Contains("world_backstreet_muster_request"));
  EXPECT_FALSE(popup->isVisible());
}

TEST(WorldCommands, AFortOpensItsAttackPreparation) {
  Commander player;
  player.joinGuild();
  GameWorldTileMap& map = player.openMap();
  // The first fort, which no guild holds yet.
  const Vec2 fortTile{128, 256};
  // The map is moved to the fort and given time to settle, because the fort's object has to be
  // there before its tile can be tapped.
  map.GotoTileMove(fortTile);
  player.run(1s);
  player.settle();
  ASSERT_NE(NWorldObjMgr::getInstancePtr()->find<WorldMainFort>(fortTile), nullptr);
  player.tapRing(fortTile, RingType::EnemyFort);
  player.screenshot("ring_fort");
  // The same ring command opens the gathering popup for a school or a back street, but a fort has
  // a popup of its own.
  auto* popup = &player.commandPopup<GameWorldReadyFortPopup>(RingCommand::GetherAttack, PopupId::WorldFortReady);
  EXPECT_TRUE(popup->isMuster());
  // The popup holds a part for rallies and a part for plain attacks; as a muster it must show the
  // first and hide the second.
  EXPECT_TRUE(popup->findByName("node_gethering")->isVisible());
  EXPECT_FALSE(popup->findByName("node_attack")->isVisible());
  player.tap("button_auto");
  EXPECT_THAT(popup->cards(), Contains(Not(0u)));
  player.tap("checkbox_3");
  // The third box means 1800 seconds, half an hour. The test ends with the preparation, and no
  // march is sent.
  EXPECT_EQ(popup->waitSeconds(), 1800);
  player.run(1s);
  player.screenshot("world_fort_popup");
}

/// The news of world energy reaches one handler at a time, and the boss's and the monster's popups each want it: a
/// drink taken from the monster's popup shows in it, although the boss's was made after it.
TEST(WorldCommands, AFoesPopupShowsTheEnergyThatADrinkBringsWhicheverFoesPopupWasMadeLast) {
  constexpr DataId kSportsDrink = 206;
  Commander player{Account::afterTutorial().with([](server::User& user) {
    server::setResearchLevel(user, GameWorldBossPopup::kRaidResearch, 1);
    user.bag.add(server::Pocket::Consumable, kSportsDrink, 1);
  })};
  // Sets a small, known energy, so that the rise after the drink can be told from the value before
  // it.
  player.edit([](server::User& user) { user.wallet.set(eCashType::WorldEnergy, 5); });
  player.joinGuild();
  player.openMap();
  // The monster's popup is opened and closed first and the boss's after it. This order makes the
  // boss's the later one, which is the case under test.
  player.attackTheMonster();
  player.tap("button_exit");
  player.settle();
  player.tapRing(Commander::tile(Commander::kBoss), RingType::Boss);
  player.commandPopup<GameWorldBossPopup>(RingCommand::Attack, PopupId::WorldBoss);
  player.tap("Button_off");
  player.settle();

  player.attackTheMonster();
  ASSERT_EQ(player.text("num_energy"), "5");
  player.tap("button_energy_plus");
  player.run(0.5s);
  player.tap("button_use");
  player.settle();
  // Without a real rise the label could still read 5 and match, so the drink's effect is made
  // certain before the label is compared.
  ASSERT_GT(worldEnergy(), 5);
  EXPECT_EQ(player.text("num_energy"), std::to_string(worldEnergy()));
}

TEST(WorldCommands, RefusalsLoseNothing) {
  Commander player{Account::afterTutorial().withCash(eCashType::Gold, 100).with([](server::User& user) {
    server::setResearchLevel(user, kScouting, 1);
    server::setResearchLevel(user, GameWorldBossPopup::kRaidResearch, 1);
  })};
  player.addRival();
  // Energy is set to nothing here, while the 100 gold from the start is kept for the scouts in the
  // last part.
  player.edit([](server::User& user) { user.wallet.set(eCashType::WorldEnergy, 0); });
  player.joinGuild();
  player.openMap();

  // Without world energy the monster is refused, and nothing goes.
  auto* monster = &player.attackTheMonster();
  // The deck is filled first, so the refusal is about energy and not about missing cards.
  player.tap("button_auto_setting");
  player.takeCommands();
  player.tap("button_attack");
  player.settle();
  EXPECT_TRUE(seesError(player, ResultCode::NotEnoughEnergy));
  EXPECT_THAT(player.takeCommands(), Not(Contains("world_monster_attack_move")));
  EXPECT_EQ(Commander::marches(), 0);
  EXPECT_EQ(worldEnergy(), 0);
  EXPECT_TRUE(monster->isVisible());
  player.run(1s);
  player.screenshot("world_monster_no_energy");
  // The error has to be answered and the screen released before the next tap can reach a button.
  player.confirm();
  player.waitUntilUnlocked();
  player.tap("button_exit");

  // The boss too, whether one attack is asked for or several.
  player.tapRing(Commander::tile(Commander::kBoss), RingType::Boss);
  auto* boss = &player.commandPopup<GameWorldBossPopup>(RingCommand::Attack, PopupId::WorldBoss);
  player.tap("Button_auto_select");
  // Both buttons are tried in one round each. The record is taken after the loop, so a raid sent
  // by either would be found.
  for (const char* attack : {"Button_attack", "Button_gathering"}) {
    player.tap(attack);
    player.settle();
    EXPECT_TRUE(seesError(player, ResultCode::NotEnoughEnergy)) << attack;
    player.confirm();
    player.waitUntilUnlocked();
  }
  EXPECT_THAT(player.takeCommands(), Not(Contains("world_raid_attack_move")));
  EXPECT_EQ(Commander::marches(), 0);
  EXPECT_TRUE(boss->isVisible());
  player.tap("Button_off");

  // Scouts that cost more gold than the school holds stay at home.
  player.tapRing(Commander::tile(kRival), RingType::EnemySchool);
  auto* recon = &player.commandPopup<GameWorldReconPopup>(RingCommand::Recon, PopupId::WorldRecon);
  // The price must be above the 100 gold held, or the refusal below would have nothing to prove.
  ASSERT_GT(amountIn(player.text("num_gold")), 100);
  player.tap("button_recon");
  player.settle();
  EXPECT_TRUE(seesError(player, ResultCode::NotEnoughGold));
  EXPECT_THAT(player.takeCommands(), Not(Contains("world_recon_user")));
  EXPECT_EQ(player.cash(eCashType::Gold), 100);
  EXPECT_TRUE(recon->isVisible());
}

TEST(WorldCommands, APopupWhoseTargetHasGoneClosesAndSendsNothing) {
  Commander player;
  player.openMap();
  // One row for each popup: the tile, the ring command that opens it, the button that sends, and
  // the command that must not leave.
  struct Case {
    server::Tile target;
    RingCommand command;
    const char* send;
    const char* commandName;
  };
  for (const Case& each :
       {Case{Commander::kField, RingCommand::Collect, "button_start", "world_collect_start_move"},
        Case{Commander::kMonster, RingCommand::Attack, "button_attack", "world_monster_attack_move"}}) {
    SCOPED_TRACE(each.commandName);
    player.tapTile(Commander::tile(each.target));
    player.command(each.command);
    // The monster's popup starts with an empty deck and offers this button, while the field's
    // opens filled. With cards in both, the missing target is what holds the send back.
    if (player.sees("button_auto_setting")) player.tap("button_auto_setting");
    // The target vanishes from the map's objects while its popup is open. The server isn't
    // changed, so it is the client that has to notice before it sends.
    NWorldObjMgr::getInstancePtr()->RemoveWorldObject(Commander::tile(each.target));
    const int64_t energy = worldEnergy();
    player.takeCommands();
    player.tap(each.send);
    player.settle();
    // The send button being out of sight stands for the popup having closed.
    EXPECT_FALSE(player.sees(each.send));
    EXPECT_THAT(player.takeCommands(), Not(Contains(each.commandName)));
    EXPECT_EQ(Commander::marches(), 0);
    EXPECT_EQ(worldEnergy(), energy);
  }
}

TEST(WorldCommands, TheDeckPopupFillsTheSlotsOfTheMonstersPopup) {
  Commander player;
  player.openMap();
  auto* popup = &player.attackTheMonster();
  player.tap("button_setting");
  player.settle();
  // The deck popup takes the place of the monster's, which is hidden and kept, so the same pointer
  // can be used again when it returns.
  ASSERT_FALSE(popup->isVisible());
  player.tap("button_auto_select");
  // The cards are handed over with the confirmation; then the first popup must come back with
  // filled slots and a strength that is no longer zero.
  player.tap("button_ok");
  player.settle();

  ASSERT_TRUE(popup->isVisible());
  EXPECT_THAT(popup->cards(), Contains(Not(0u)));
  EXPECT_NE(player.text("num_battle_point"), "0");
}
