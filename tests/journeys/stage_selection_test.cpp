/*
 * Drives the chapter map, the stage entry that opens from it, and the deck behind the entry. Each
 * account is made with a chosen number of cleared stages, which decides what is open, locked or
 * rewarded on the map. Most steps are taps followed by a wait, but layer events are used to ask
 * for chapters and stages that no tap can reach. Refusals are proved by counting the commands
 * sent, and what was won is checked again after a new login. Two tests leave the screens out and
 * call the entry's deck check and enemy count directly.
 */
#include <gmock/gmock.h>

#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/screens/selection/chapter_progress.h"
#include "battle/screens/selection/game_stage_select_popup.h"
#include "cards/decks/game_deck_popup.h"
#include "cards/widgets/square/game_deck_setting_cell.h"
#include "common/game_static.h"
#include "data/normal_data_mgr.h"
#include "data/records/stages.h"
#include "engine/skeleton/skeleton_node.h"
#include "events/layer_event_mgr.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "support/campaigner.h"

namespace {

using enum eCashType;
using testing::ElementsAre;

// Lets the page finish turning, because a tap during the turn is ignored.
void turnPage(Player& player, const char* arrow) {
  player.tap(arrow);
  player.run(1.5s);
}

// Measured on the screen and not within the parent, so scrolling the map changes it.
float screenX(Player& player, const char* name) {
  return player.get(name).toWorld({}).x;
}

TEST(Stage, TheMapShowsStarsTheNextStageAndLocks) {
  Campaigner player{accountWithClears(2, 2)};
  // Three stars from the first stage and two from the second, out of ten stages with three each.
  EXPECT_EQ(player.text("grade_num"), "5/30");
  EXPECT_TRUE(player.sees("stage_2 > star_on_2"));
  EXPECT_FALSE(player.sees("stage_2 > star_on_3"));
  EXPECT_TRUE(player.sees("stage_3 > bg_on"));
  // The next stage to play carries one effect that marks it.
  EXPECT_EQ(player.get("stage_3 > node_effect").children().size(), 1U);
  EXPECT_FALSE(player.sees("stage_4 > bg_on"));
  EXPECT_TRUE(player.sees("stage_10 > node_boss_stage"));
  player.screenshot("stage_selection");

  player.tap("mode_hell");
  player.waitForMessage(MessageId::NotAvailableYet);
  // The refused mode must not be stored, or later stages would be taken from it.
  EXPECT_EQ(GameStatic::m_nStageMode, 0);
}

TEST(Stage, TheArrowsPageThroughAllChapters) {
  Campaigner player;
  // Wipes the progress held by the client, to look at the locks of a campaign that has not begun.
  // getCheckStage counts chapter and stage from 0.
  NGameDbMgr::getInstancePtr()->chapter.Init();
  EXPECT_EQ(getCheckStage(0, 0), StageLock::Current) << "while nothing is cleared";
  EXPECT_EQ(getCheckStage(0, 1), StageLock::Locked);
  EXPECT_FALSE(player.sees("button_arrow_left"));
  for (int chapter = 1; chapter < kChapterCount; ++chapter) {
    player.tap("button_arrow_right");
    turnPage(player, "button_arrow_right");  // Too soon to count.
    // ConvertStage counts chapters from 0 but stages from 1, so (1, 1) is the stage shown as 2-1.
    const auto* setting = gameTables().GetNormalData<DataStageSettingInfo>(GameStatic::ConvertStage(chapter, 1));
    ASSERT_EQ(player.text("name_chapter"), fmt::format("{}. {}", chapter + 1, setting->settingText1));
    for (int stage = 1; stage <= kStagesInChapter; ++stage)
      EXPECT_TRUE(player.sees(fmt::format("stage_rival_{}", stage)));
    player.screenshot(fmt::format("stage_map_{}", chapter + 1));
  }
  EXPECT_FALSE(player.sees("button_arrow_right"));
  // One page back from the last chapter, the tenth, which makes the entry read 9-10.
  turnPage(player, "button_arrow_left");
  player.openStage(10);
  EXPECT_EQ(player.text("title"), "Stage 9-10");
}

TEST(Stage, TheMapScrollsWithinItsEdgesAndTheCharacterWalks) {
  Campaigner player;
  const float start = screenX(player, "stage_1");
  const float walker = player.get("stage_walker").position().x;
  // Fast enough to be a swipe: the map follows the finger for 200 and then glides on after the
  // release.
  player.drag({900, 560}, {700, 560}, 0.1s);
  const float released = screenX(player, "stage_1");
  EXPECT_NEAR(released, start - 200, 10);
  player.run(1s);
  EXPECT_LT(screenX(player, "stage_1"), released - 20) << "a swipe flings it";
  // This position lies within the map, so the change is the character's own walk and not the
  // scrolling.
  EXPECT_GT(player.get("stage_walker").position().x, walker + 100);

  // The finger travels 1100, but the map stops 640 from its start, which is its far edge.
  player.drag({1200, 560}, {100, 560});
  EXPECT_FLOAT_EQ(screenX(player, "stage_1"), start - 640);
}

TEST(Stage, AFinishedCampaignEndsOnItsLastStageAndAnUnknownChapterIsBare) {
  Campaigner player{accountWithClears(100)};
  player.layer().tier(LayerTier::Back)->children().back()->setVisible(true);
  EXPECT_EQ(player.text("stage_10 > num_stage"), "10-10");
  // Within the first 1280 of the screen, so the map has opened scrolled to its last stage.
  EXPECT_LT(screenX(player, "stage_10"), 1280);

  // Counted from 0, this is a thirteenth chapter, past the ten that exist.
  LayerEventMgr::RunLayerEvent(EventId::ShowChapter, 12);
  // The stage is real but not on the bare map, so there is nothing for the guide to point at.
  LayerEventMgr::RunLayerEvent(EventId::GuideFocusStage, 10003);
  player.step(2);
  EXPECT_EQ(player.text("name_chapter"), "");
  EXPECT_FALSE(player.sees("num_stage"));
  EXPECT_TRUE(player.get("chapter_scenery").children().empty());
  EXPECT_FALSE(player.layer().guideEffect());

  const engine::Vec2 walker = player.get("stage_walker").position();
  LayerEventMgr::RunLayerEvent(EventId::StageSelected, 12, 2);
  player.step(2);
  EXPECT_LT(player.get("stage_walker").position().distance(walker), 5) << "there is nobody to walk to";
}

TEST(Stage, AStageThatTheTablesLackShowsAnEmptyEntryThatStartsNothing) {
  Campaigner player;
  player.openStage(2);
  // Makes sure that a known stage does show its price, so the empty text below means that it was
  // cleared and not that it was never filled.
  ASSERT_NE(player.text("button_start > num"), "");
  // Remembered to show that the start button leaves the chosen stage untouched.
  const StageId played = GameStatic::m_nStageModeStage;

  LayerEventMgr::RunLayerEvent(EventId::OpenStageEntry, GameStatic::ConvertStage(12, 3));
  player.step(2);
  EXPECT_EQ(player.text("title"), "Stage 13-3");
  EXPECT_EQ(player.text("button_start > num"), "");
  EXPECT_EQ(player.text("text_star_1"), "");
  EXPECT_TRUE(player.get("node_reward_1").children().empty());
  EXPECT_EQ(player.text("num_type_1"), "0");

  player.tap("button_start");
  player.settle();
  EXPECT_EQ(GameStatic::m_nStageModeStage, played);
  EXPECT_EQ(player.sent(CommandId::StageStart), 0);
}

TEST(Stage, TheEntryShowsTheStageAndItsStartCostsEnergy) {
  Campaigner player;
  const auto energy = player.cash(Energy);
  // Taps the figure on the map itself, where other tests go through openStage.
  player.tap(player.get<Character>("stage_rival_2").touchWidget());
  player.waitFor("button_start");
  player.run(0.5s);
  EXPECT_EQ(player.text("title"), "Stage 1-2");
  EXPECT_EQ(player.text("text_star_1"), "Clear the stage");
  // Read while the entry is open, since the fight leaves it behind.
  const int cost = std::stoi(player.text("button_start > num"));
  player.screenshot("stage_entry");

  player.fight(Campaigner::kPunk);
  // With a price of 0 the comparison below would hold even if nothing were paid.
  EXPECT_GT(cost, 0);
  EXPECT_EQ(player.cash(Energy), energy - cost);
}

// The lieutenant of 1-5 stands wider (its prop) and lower (its feet) than the body that the tables give it, and a
// player aims at whatever of it is drawn.
TEST(Stage, TheWholeFigureOfAStageAnswersATap) {
  Campaigner player{accountWithClears(4)};
  const engine::SkeletonNode& figure = *player.get<Character>("stage_rival_5").ani().skeleton();
  const struct {
    const char* place;
    engine::Vec2 share;  // Of the drawn box, from its bottom left.
  } places[] = {{"middle", {0.5F, 0.5F}}, {"top", {0.5F, 0.95F}}, {"feet", {0.5F, 0.05F}}, {"prop", {0.95F, 0.3F}}};
  for (const auto& [place, share] : places) {
    // Asked for again on each round, because the figure moves and its drawn box moves with it.
    const engine::Rect drawn = figure.drawnBox();
    // A box from x -50 with a width of 100 puts the share 0.95 at x 45, which is then turned into
    // a place on the screen.
    player.tapAt(figure.toWorld({drawn.x + drawn.width * share.x, drawn.y + drawn.height * share.y}));
    player.run(0.5s);
    // Stops the test at once, as there would be no entry to close below.
    ASSERT_TRUE(player.sees("button_start")) << "a tap on the figure's " << place;
    EXPECT_EQ(player.text("title"), "Stage 1-5");
    player.tap("button_exit");
    player.run(0.5s);
  }
}

TEST(Stage, ALockedStageAndTheClearedFirstStageDoNotStart) {
  // Stage 1 is cleared and stage 2 is next, so stage 3 is still locked.
  Campaigner player{accountWithClears(1)};
  player.openStage(1);
  EXPECT_NE(player.text("num_type_2"), "0");
  player.tap("button_start");
  player.waitForMessage(MessageId::FirstStageNotReplayable);
  player.run(4s);
  player.tap("button_exit");
  player.run(0.5s);

  player.openStage(3);
  player.tap("button_start");
  player.confirm();
  player.settle();
  EXPECT_EQ(player.sent(CommandId::StageStart), 0);
  // The refusal leaves the entry open.
  EXPECT_TRUE(player.sees("button_start"));
}

TEST(Stage, TooLittleEnergyIsRefusedAndJustEnoughPasses) {
  Campaigner player{Account::afterTutorial().withCash(Energy, 1)};
  player.openStage(2);
  const int cost = std::stoi(player.text("button_start > num"));
  player.tap("button_start");
  player.waitForMessage(MessageId::NotEnoughEnergy);
  player.confirm();
  player.settle();
  EXPECT_EQ(player.sent(CommandId::StageStart), 0);

  // The server's wallet and the client's copy are set to the same amount, so both agree that the
  // price can be paid.
  player.edit([cost](server::User& user) { user.wallet.set(Energy, cost); });
  ItemManager::getInstancePtr()->SetCash(Energy, cost);
  player.fight(Campaigner::kPunk);
  // Counts from the beginning of the test, so the refused tap before has added nothing.
  EXPECT_EQ(player.sent(CommandId::StageStart), 1);
}

TEST(Stage, TheLastBusyCardSaysWhyTheDeckCannotFight) {
  using enum CardState;
  const Player player{Account::afterTutorial()};
  // Without a ready card the answer is the same for an empty deck and a busy one. With at least
  // one, the last card that is not ready decides: Ready, Injured, Away gives DeckCardAway, and a
  // ready card at the end changes nothing.
  const std::pair<std::vector<CardState>, std::optional<MessageId>> cases[] = {
      {{}, MessageId::NoReadyCardInDeck},
      {{Injured, Injured}, MessageId::NoReadyCardInDeck},
      {{Ready, Ready}, std::nullopt},
      {{Injured, Ready}, MessageId::DeckCardInjured},
      {{Ready, Injured, Away}, MessageId::DeckCardAway},
      {{Ready, Training}, MessageId::DeckCardInTraining},
      {{Away, BeingCured, Ready}, MessageId::DeckCardBeingCured},
  };
  const CardList& cards = ItemManager::getInstancePtr()->inventory().characters();
  for (const auto& [states, problem] : cases) {
    CardList deck{nullptr};
    // The deck's size before the insertion picks the card, so the first state goes to card 0 of
    // the inventory and the second to card 1. States left over from an earlier case do no harm,
    // since each card used is set again.
    for (const CardState state : states) deck.emplace_back(cards.at(deck.size()))->m_nState = state;
    EXPECT_EQ(GameStageSelectPopup::deckProblem(deck), problem);
  }
}

TEST(Stage, TheEntryLeadsToTheDeckAndShowsWhatWasSavedThere) {
  Campaigner player;
  player.openStage(2);
  // Looked up anew on each call, because saving the deck may change what the cell holds.
  const auto secondCell = [&] {
    return dynamic_cast<GameDeckSettingCell*>(player.get("node_deck_2").children().back().get());
  };
  // Kept as an id, since the cell no longer has the card once the deck is saved.
  const CardId leaver = secondCell()->card()->m_nSvIndex;
  player.tap("button_decklist");
  player.run(0.5s);
  EXPECT_FALSE(player.sees("button_start"));
  auto& deck = dynamic_cast<GameDeckPopup&>(*player.layer().FindPopupUI(PopupId::Deck));
  EXPECT_EQ(deck.popupMode(), eDeckSettingType::Stage);
  deck.subSlotCard(leaver);
  player.tap("button_ok");
  player.waitForMessage(MessageId::DeckSaved);
  // The message has to disappear before the entry underneath is read and photographed.
  player.waitUntil([&] { return !player.seesMessage(MessageId::DeckSaved); });
  EXPECT_EQ(player.text("title"), "Stage 1-2");
  // The slot keeps its cell, but without a card.
  EXPECT_EQ(secondCell()->card(), nullptr);
  player.screenshot("stage_entry_after_deck");

  // Changed only in the client, after saving, so that the start button finds nobody ready.
  for (GameItem* card : ItemManager::getInstancePtr()->inventory().characters()) card->m_nState = CardState::Away;
  player.tap("button_start");
  player.waitForMessage(MessageId::NoReadyCardInDeck);
  player.confirm();
  player.run(0.5s);
  // After the message the player is led to the deck, the same popup as before, and the back key
  // returns to the entry.
  EXPECT_TRUE(deck.isVisible());
  player.back();
  player.waitFor("button_start");
  EXPECT_EQ(player.sent(CommandId::StageStart), 0);
}

TEST(Stage, OnlySingleSpawnsOfAKnownAttributeAreCounted) {
  // The third value of a spawn is its attribute, and only 0 to 2 count. Attribute 0 comes once and
  // 2 twice, in separate waves; the group, the values 3 and -1 and the bare 7 are passed over,
  // which leaves 1, 0, 2.
  const Reply script = json(R"({"time_event": [
      [{"event": [["spawn_npc", 1, 0], ["spawn_npc_lv", 1, 2], ["spawn_npc_group", 1, 1], ["spawn_npc", 1, 3]]}],
      [{"event": [["spawn_npc", 1, -1], 7]}, {"event": [["spawn_npc", 1, 2]]}]]})");
  EXPECT_THAT(GameStageSelectPopup::countEnemies(script), ElementsAre(1, 0, 2));
}

TEST(Stage, AChapterBoxOpensOnceItsStarsAreWon) {
  Campaigner player{accountWithClears(6), {2340, 1080}};
  const auto gold = player.cash(Gold);
  // Six cleared stages are not enough for the second box, so the tap brings a message and sends
  // nothing.
  player.tap("node_reward_gift_2 > button_reward_bg");
  player.confirm();
  player.settle();
  EXPECT_EQ(player.sent(CommandId::ChapterReward), 0);

  // Read before the box is opened and later compared with what the wallet gained.
  const int prize = std::stoi(player.text("node_reward_gift_1 > num_reward"));
  player.tap("node_reward_gift_1 > button_reward_bg");
  player.waitFor("node_reward_gift_1 > node_reward_get");
  EXPECT_EQ(player.cash(Gold), gold + prize);

  // A new login shows that the server kept the opened box and not just the screen.
  player.relogin();
  player.goToMap();
  EXPECT_TRUE(player.sees("node_reward_gift_1 > node_reward_get"));
  EXPECT_FALSE(player.sees("node_reward_gift_2 > node_reward_get"));
  player.screenshot("stage_selection_wide");
  player.openStage(5);
  player.screenshot("stage_entry_wide");
}

}  // namespace
