#include <gmock/gmock.h>

#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "lobby/hud/game_hud_ui.h"
#include "mail/chat/chat_table_cell.h"
#include "mail/chat/game_chat_popup.h"
#include "mail/model/game_post_manager.h"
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
  void openChat() {
    player.tap("bg_chat");
    player.settle();
    player.waitFor("textfield_chat");
  }

  void say(std::string_view text) {
    player.type("textfield_chat", text);
    player.tap("button_enter");
    player.settle();
    player.run(0.5s);
  }

  [[nodiscard]] std::vector<std::string> bubbles() const {
    std::vector<std::string> lines;
    for (Node* node : player.findAll("text_line")) {
      if (auto* text = dynamic_cast<Text*>(node)) lines.push_back(text->text());
    }
    return lines;
  }

  [[nodiscard]] CGameUI& hud() const { return *dynamic_cast<LobbyLayer&>(player.layer()).GetLobbyHudUI(); }

  Player player{Account::afterTutorial()};
};

TEST_F(Chat, ALineComesBackMaskedAsOwnBubbleAndAsTheHudLine) {
  openChat();
  say("you idiot");
  player.waitForText("you *****");
  EXPECT_THAT(bubbles(), testing::Contains("you *****"));
  EXPECT_THAT(bubbles(), testing::Not(testing::Contains("you idiot")));
  player.screenshot("chat_own_line");

  player.back();
  player.settle();
  EXPECT_THAT(player.text("bg_chat"), testing::HasSubstr("you *****"));
}

TEST_F(Chat, TheHudCommandIsNeverSent) {
  openChat();
  const size_t before = GamePostManager::getInstancePtr()->getChattingSize(ChatChannel::All);
  say("/hud 0");
  EXPECT_FALSE(hud().isVisible());
  EXPECT_FALSE(player.find("textfield_chat"));
  player.run(1s);
  EXPECT_EQ(GamePostManager::getInstancePtr()->getChattingSize(ChatChannel::All), before);
}

TEST_F(Chat, ASharedTileGoesOutBlueAndTakesTheMapThere) {
  GameWorldTileMap& map = openCityMap(player);
  player.tapAt({640, 360});
  player.settle();
  auto* ring = dynamic_cast<GameWorldTargetPopup*>(map.tileRingScreen());
  ASSERT_TRUE(ring && ring->isVisible());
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

class ChatWindow : public testing::TestWithParam<engine::Size> {};

TEST_P(ChatWindow, TheChatAndTheMailBoxFitIt) {
  Player player{Account::afterTutorial(), GetParam()};
  player.tap("bg_chat");
  player.settle();
  player.type("textfield_chat", "hello from the wide screen");
  player.tap("button_enter");
  player.settle();
  player.waitForText("hello from the wide screen");
  // A line as long as the field takes, which wraps to several rows of its bubble.
  const std::string rows = "meet me at the school gate after the last bell and we walk to the arena together";
  player.type("textfield_chat", rows);
  player.tap("button_enter");
  player.settle();
  player.waitForText(rows);
  expectFits(player, *player.layer().tier(LayerTier::Popup), Placement::Free, "chat");
  // The first press puts the keyboard away.
  player.back();
  player.back();
  player.settle();
  player.run(1s);
  ASSERT_FALSE(player.find("textfield_chat"));
  expectFits(player, *player.layer().tier(LayerTier::Ui), Placement::Free, "chat_closed");
  player.tap("button_mailbox");
  player.settle();
  player.waitFor("button_message");
  player.run(0.5s);
  expectFits(player, topPopup(player.layer()), Placement::Centred, "mail_box");
}

INSTANTIATE_TEST_SUITE_P(Windows, ChatWindow, testing::Values(kWideWindow, kNarrowWindow), windowName);

}  // namespace
