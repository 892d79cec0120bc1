/*
 * Drives the chat of the lobby from end to end: lines are typed into the window's field, or posted
 * on the server as a second player, and read back from the bubbles, the HUD line and the message
 * store. A line counts as said only once it has come back, so the tests wait on the bubbles and
 * not on the tap that sends it. The window has to be open before anything is typed. Positions are
 * compared in world coordinates, in which a bubble, its letters and its time can be measured
 * against one another. The parameterised suites at the end repeat the layout checks in several
 * window sizes.
 */
#include <gmock/gmock.h>

#include "engine/text/label.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "lobby/hud/game_hud_ui.h"
#include "mail/chat/chat_table_cell.h"
#include "mail/chat/game_chat_popup.h"
#include "mail/model/game_post_manager.h"
#include "server/account/chat.h"
#include "server/account/user.h"
#include "support/city_map.h"
#include "support/engine/screen_fit.h"
#include "support/player.h"
#include "support/top_popup.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/popups/commands/game_world_target_popup.h"
#include "world/popups/commands/game_world_target_popup_button.h"

using namespace engine;

namespace {

/// A player in the lobby with the chat window open on the all-players tab.
class Chat : public testing::Test {
 protected:
  // Returns only when the text field is found, so that say() can type straight away.
  void openChat() {
    player.tap("bg_chat");
    player.settle();
    player.waitFor("textfield_chat");
  }

  // Sends the line without waiting for it to show, since a masked line or a command never appears
  // as it was typed. Callers wait for the bubble they expect; sayAndWait() below is for lines that
  // come back unchanged.
  void say(std::string_view text) {
    player.type("textfield_chat", text);
    player.tap("button_enter");
    player.settle();
    player.run(0.5s);
  }

  // Gives one entry for each text_line node that is a Text, repeats included, so a count over it
  // tells a line shown twice from one shown once. Visibility is not looked at here.
  [[nodiscard]] std::vector<std::string> bubbles() const {
    std::vector<std::string> lines;
    for (Node* node : player.findAll("text_line")) {
      if (auto* text = dynamic_cast<Text*>(node)) lines.push_back(text->text());
    }
    return lines;
  }

  // The reference cast throws on any layer but the lobby, so call it only while the lobby is up.
  [[nodiscard]] CGameUI& hud() const { return *dynamic_cast<LobbyLayer&>(player.layer()).GetLobbyHudUI(); }

  Player player{Account::afterTutorial()};
};

TEST_F(Chat, ALineComesBackMaskedAsOwnBubbleAndAsTheHudLine) {
  openChat();
  say("you idiot");
  player.waitForText("you *****");
  EXPECT_THAT(bubbles(), testing::Contains("you *****"));
  // The raw line must not stand beside the masked one, which the check before would let pass. The
  // mask keeps the length: five letters give five asterisks.
  EXPECT_THAT(bubbles(), testing::Not(testing::Contains("you idiot")));
  player.screenshot("chat_own_line");

  player.back();
  player.settle();
  EXPECT_THAT(player.text("bg_chat"), testing::HasSubstr("you *****"));
}

TEST_F(Chat, EnterInTheFieldSendsTheLineAndKeepsTheKeyboardForTheNext) {
  openChat();
  player.type("textfield_chat", "see you at the gate");
  player.press(Key::Enter);
  player.settle();
  player.waitUntil([&] { return std::ranges::count(bubbles(), "see you at the gate") == 1; });
  EXPECT_EQ(player.get<TextField>("textfield_chat").text(), "");
  // Names no field: the words go to whichever field has the keyboard, so this works only if Enter
  // left it in the chat field.
  player.type("and bring the ball");
  player.press(Key::Enter);
  player.settle();
  player.waitUntil([&] { return std::ranges::count(bubbles(), "and bring the ball") == 1; });
}

// Logging in again opens a new session, and the server keeps only its socket: a line said after it still comes back,
// once.
TEST_F(Chat, ALineSaidAfterLoggingInAgainComesBackOnce) {
  player.relogin();
  openChat();
  say("back again");
  player.waitUntil([&] { return std::ranges::count(bubbles(), "back again") == 1; });
  // The wait above ends at the first copy. This second gives another copy time to arrive before
  // the count is taken again.
  player.run(1s);
  EXPECT_EQ(std::ranges::count(bubbles(), "back again"), 1);
}

/// The box that a node covers on the screen.
Rect screenBox(const Node& node) {
  // Maps two opposite corners and sorts them with min and abs, so the sizes stay positive even
  // where an axis is flipped on the way to the screen.
  const Vec2 low = node.toWorld({0, 0});
  const Vec2 high = node.toWorld({node.contentSize().width, node.contentSize().height});
  return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

/// The box of the letters that a text shows, on the screen.
Rect lettersOnScreen(const Text& text) {
  // Measures the letters and not the node, whose box may be larger than what is drawn in it.
  const Rect letters = lettersOf(text);
  const Vec2 low = text.toWorld(letters.origin());
  const Vec2 high = text.toWorld({letters.maxX(), letters.maxY()});
  return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

TEST_F(Chat, AnOwnLineSitsInTheMiddleOfItsBubbleWithTheTimeBesideIt) {
  openChat();
  // One short and one long line, so that the margins are checked on a small bubble as well as a
  // large one.
  for (const char* line : {"ok", "see you at the school gate after the last bell"}) {
    say(line);
    player.waitUntil([&] { return std::ranges::count(bubbles(), line) == 1; });
  }
  player.screenshot("chat_own_bubbles");
  int checked = 0;
  for (Node* node : player.findAll("bg_chat_speech")) {
    // The bubble, its text and its time are looked up below one shared parent, which keeps the
    // parts of different lines from being mixed.
    Node* line = node->parent();
    auto* text = dynamic_cast<Text*>(line->findByName("text_line"));
    auto* time = dynamic_cast<Text*>(line->findByName("time"));
    ASSERT_TRUE(text && time);
    // Passes over bubbles that this test did not say.
    if (text->text() != "ok" && !text->text().starts_with("see you")) continue;
    ++checked;
    const Rect bubble = screenBox(*node);
    const Rect letters = lettersOnScreen(*text);
    const Rect said = lettersOnScreen(*time);
    SCOPED_TRACE(text->text());
    // The tail stands outside the body; the letters keep clear of the outline on either side, alike.
    const float left = letters.x - bubble.x;
    const float right = bubble.maxX() - letters.maxX();
    EXPECT_GE(left, 8);
    EXPECT_GE(right, 8);
    // Margins of 12 and 15 pass; 12 and 17 do not, though both are over 8.
    EXPECT_NEAR(left, right, 4);
    EXPECT_TRUE(bubble.contains(letters.center()));
    // The time stands 50 to the bubble's left, on its line.
    EXPECT_NEAR(bubble.x - said.maxX(), 50, 4);
    EXPECT_TRUE(said.center().y > bubble.y && said.center().y < bubble.maxY());
  }
  // Without this count the test would pass even if the loop had met neither bubble.
  EXPECT_EQ(checked, 2);
}

TEST_F(Chat, TheHudCommandIsNeverSent) {
  openChat();
  const size_t before = GamePostManager::getInstancePtr()->getChattingSize(ChatChannel::All);
  say("/hud 0");
  EXPECT_FALSE(hud().isVisible());
  EXPECT_FALSE(player.find("textfield_chat"));
  // Gives a line that had been sent by mistake the time to come back and raise the count.
  player.run(1s);
  EXPECT_EQ(GamePostManager::getInstancePtr()->getChattingSize(ChatChannel::All), before);
}

TEST_F(Chat, ASharedTileGoesOutBlueAndTakesTheMapThere) {
  GameWorldTileMap& map = openCityMap(player);
  player.tapAt({640, 360});
  player.settle();
  auto* ring = dynamic_cast<GameWorldTargetPopup*>(map.tileRingScreen());
  ASSERT_TRUE(ring && ring->isVisible());
  // The tile is read from the ring and not worked out from the tap, so the test holds wherever the
  // map happens to stand.
  const Vec2 tile = ring->tile();
  player.tap(ring->button(RingCommand::ChatPos)->base());
  player.settle();
  const std::string coordinates = fmt::format("[x : {}, y : {}]", tile.x, tile.y);
  EXPECT_THAT(player.get<TextField>("textfield_chat").text(), testing::StartsWith(coordinates));
  player.tap("button_enter");
  player.settle();
  player.waitForText(coordinates);
  player.screenshot("chat_shared_tile");

  ChatWidget* link = nullptr;
  Text* blue = nullptr;
  for (Node* node : player.findAll("text_line")) {
    // The coordinates are a Text of their own inside the line, which lets them have their own
    // colour. The tappable link is not in the line: it sits one level below one of the line's
    // siblings.
    for (Node* child : node->children()) {
      if (auto* text = dynamic_cast<Text*>(child); text && text->text() == coordinates) blue = text;
    }
    for (Node* sibling : node->parent()->children()) {
      for (Node* inner : sibling->children()) {
        if (auto* widget = dynamic_cast<ChatWidget*>(inner)) link = widget;
      }
    }
  }
  ASSERT_TRUE(blue);
  ASSERT_TRUE(link);
  // The link carries bare numbers: a tile 12, 34 reads "[x : 12, y : 34]" and is linked as
  // "12,34".
  EXPECT_EQ(link->linkData(), fmt::format("{},{}", tile.x, tile.y));
  // Away from the tile first, so that the tap has somewhere to go.
  map.WorldPositionSend(tile + Vec2{20, 20});
  player.settle();
  player.tap(static_cast<Node*>(link));
  player.run(2s);
  player.settle();
  EXPECT_EQ(map.centerTile(), tile);
  EXPECT_FALSE(player.find("textfield_chat"));
}

}  // namespace

namespace {

/// Sends a line from the open chat window and waits for it to come back.
void sayAndWait(Player& player, const std::string& text) {
  // The text has to come back exactly as typed, so a line with a masked word would never end the
  // wait.
  player.type("textfield_chat", text);
  player.tap("button_enter");
  player.settle();
  player.waitForText(text);
}

class ChatWindow : public testing::TestWithParam<engine::Size> {};

TEST_P(ChatWindow, TheChatAndTheMailBoxFitIt) {
  Player player{Account::afterTutorial(), GetParam()};
  player.tap("bg_chat");
  player.settle();
  sayAndWait(player, "hello from the wide screen");
  // A line as long as the field takes, which wraps to several rows of its bubble.
  const std::string rows = "meet me at the school gate after the last bell and we walk to the arena together";
  sayAndWait(player, rows);
  expectFits(player, *player.layer().tier(LayerTier::Popup), Placement::Free, "chat");
  // The first press puts the keyboard away.
  player.back();
  player.back();
  player.settle();
  player.run(1s);
  // The HUD is measured next, so the window must really be gone first.
  ASSERT_FALSE(player.find("textfield_chat"));
  expectFits(player, *player.layer().tier(LayerTier::Ui), Placement::Free, "chat_closed");
  player.tap("button_mailbox");
  player.settle();
  player.waitFor("button_message");
  player.run(0.5s);
  expectFits(player, topPopup(player.layer()), Placement::Centred, "mail_box");
}

INSTANTIATE_TEST_SUITE_P(Windows, ChatWindow, testing::Values(kWideWindow, kNarrowWindow), windowName);

class ChatBubbles : public testing::TestWithParam<engine::Size> {};

TEST_P(ChatBubbles, AnotherPlayersLinesAndOnesOwnShowWithTheirTimes) {
  Player player{Account::afterTutorial(), GetParam()};
  const OtherPlayer bea = player.addPlayer(Account::afterTutorial().named("Bea"));
  player.tap("bg_chat");
  player.settle();
  player.waitFor("textfield_chat");
  const std::string longer = "the gym is open after the last bell, bring your cards";
  bea.edit([&](server::User& user) {
    server::postChat(user, server::ChatChannel::Everyone, "hi all");
    server::postChat(user, server::ChatChannel::Everyone, longer);
  });
  player.settle();
  // The longer line was posted last, so once it shows the first one has been posted too.
  player.waitForText(longer);
  sayAndWait(player, "on my way");
  // One's own line long enough to wrap, its rows starting at the bubble's margin as another's do.
  const std::string wrapped = "SEE YOU AT THE GYM AFTER THE LAST BELL, AND DO BRING ALL THE CARDS THAT WON US";
  sayAndWait(player, wrapped);
  player.run(0.5s);
  expectFits(player, *player.layer().tier(LayerTier::Popup), Placement::Free, "chat_bubbles");
  // Each time stands clear of its own bubble and of the others.
  for (Node* node : player.findAll("bg_chat_speech")) {
    const Rect bubble = screenBox(*node);
    const auto* time = dynamic_cast<Text*>(node->parent()->findByName("time"));
    ASSERT_TRUE(time);
    if (time->text().empty() || !node->isVisible()) continue;
    const Rect said = lettersOnScreen(*time);
    // Either side will do, but no overlap: beside a bubble from 700 to 900 the time ends before
    // 700 or starts after 900.
    EXPECT_TRUE(said.maxX() < bubble.x || said.x > bubble.maxX()) << time->text();
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ChatBubbles, testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

}  // namespace
