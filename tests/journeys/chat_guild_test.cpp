// The guild tab of the chat window, in a guild of rival schools that talk among themselves.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/widgets/text.h"
#include "mail/chat/game_chat_popup.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/net_user_info.h"
#include "net/requests/guild/network_community.h"
#include "server/account/chat.h"
#include "server/account/user.h"
#include "server/frame/game.h"
#include "server/guild/guild.h"
#include "support/player.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;

namespace {

/// A guild of rivals that anyone may join.
constexpr GuildId kOpenGuild = 2;
/// The rivals meet every quarter of an hour, and one of them says something.
constexpr auto kMeeting = 901s;
constexpr int kMeetings = 30;

using Said = std::tuple<std::string, std::string, std::string>;

/// The players' lines of the guild buffer: sender, text and time. Each meeting has its own time, so a line said twice
/// would show up as one said once.
std::multiset<Said> guildLines() {
  std::multiset<Said> lines;
  for (const auto& entry : GamePostManager::getInstancePtr()->chatEntries(ChatChannel::Guild)) {
    if (entry->type != ChatType::Guild) continue;
    for (const sChatInfo& line : entry->lines) lines.emplace(entry->nickname, line.text, line.time);
  }
  return lines;
}

GameChatPopup& chatWindow(Player& player) {
  auto& lobby = dynamic_cast<LobbyLayer&>(player.layer());
  return *dynamic_cast<GameChatPopup*>(lobby.FindPopupUI(PopupId::Chat));
}

/// Drags the list down from its top end, past it, and gives the number of requests for older lines that went out.
long pullPastTheTop(Player& player) {
  GameTableViewUI& list = *chatWindow(player).list();
  list.SetOffset({0, list.tableView()->minOffset().y});
  player.step();
  player.takeCommands();
  player.drag({400, 500}, {400, 100}, 0.4s);
  player.settle();
  player.run(1s);
  player.settle();
  return std::ranges::count(player.takeCommands(), "guild_chat_list");
}

TEST(ChatGuild, RivalsLinesShowOnTheGuildTabAndOlderOnesComeOncePulled) {
  Player player{Account::afterTutorial()};
  NNetworkCommunity::getInstancePtr()->Guild_Join_Send(kOpenGuild);
  player.settle();
  ASSERT_EQ(userInfo().guildId, kOpenGuild);
  for (int meeting = 0; meeting < kMeetings; ++meeting) player.skip(kMeeting);
  player.settle();
  const std::multiset<Said> said = guildLines();
  ASSERT_EQ(said.size(), static_cast<size_t>(kMeetings));
  EXPECT_EQ(std::set<Said>(said.begin(), said.end()).size(), said.size());

  // Anew from the server, which sends the newest page at the start; the rest waits for a pull.
  player.relogin();
  const std::multiset<Said> newest = guildLines();
  EXPECT_FALSE(newest.empty());
  EXPECT_LT(newest.size(), said.size());
  EXPECT_TRUE(std::ranges::includes(said, newest));
  player.tap("bg_chat");
  player.settle();
  player.tap("tap_guild");
  player.settle();

  EXPECT_EQ(pullPastTheTop(player), 1);
  EXPECT_EQ(guildLines(), said);
  // Nothing older is left: another pull asks once more and repeats nothing.
  EXPECT_EQ(pullPastTheTop(player), 1);
  EXPECT_EQ(guildLines(), said);

  // A rival's bubble sits on the left, under the rival's name and face.
  chatWindow(player).list()->SetOffset({0, 0});
  player.step();
  player.waitForText(std::get<0>(*said.rbegin()));
  bool face = false;
  for (Node* header : player.findAll("node_main_char_img")) face = face || !header->children().empty();
  EXPECT_TRUE(face);
  for (Node* line : player.findAll("text_line")) {
    const auto* text = dynamic_cast<Text*>(line);
    if (!text || text->text().empty() || !line->isVisible()) continue;
    EXPECT_LT(line->toWorld({}).x, 640) << text->text();
  }
  player.screenshot("chat_guild_rivals");
}

TEST(ChatGuild, ARunOfOneRivalsLinesAcrossAPageEndIsBroughtWhole) {
  Player player{Account::afterTutorial()};
  NNetworkCommunity::getInstancePtr()->Guild_Join_Send(kOpenGuild);
  player.settle();
  // Newest first, a page holds twenty lines: the lines 19 to 21 of one rival are one entry across its end.
  constexpr int kLines = 24;
  player.edit([&](server::User& user) {
    std::vector<server::User*> rivals;
    for (const server::Profile* member : server::guildMembers(user.game, kOpenGuild)) {
      if (member->id != user.id) rivals.push_back(&user.game.user(member->id));
    }
    ASSERT_GE(rivals.size(), 2U);
    for (int line = 0; line < kLines; ++line) {
      const int newestFirst = kLines - 1 - line;
      const bool run = newestFirst >= 18 && newestFirst <= 20;
      server::User& rival = *rivals[run || newestFirst % 2 == 0 ? 0 : 1];
      server::postChat(rival, server::ChatChannel::Guild, fmt::format("line {}", line));
    }
  });
  player.settle();
  const std::multiset<Said> said = guildLines();
  ASSERT_GE(said.size(), static_cast<size_t>(kLines));

  player.relogin();
  player.tap("bg_chat");
  player.settle();
  player.tap("tap_guild");
  player.settle();
  pullPastTheTop(player);
  EXPECT_EQ(guildLines(), said);
}

}  // namespace
