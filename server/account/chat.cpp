#include "server/account/chat.h"

#include <charconv>

#include "server/frame/given_text.h"
#include "server/rules.h"

namespace server {
namespace {

bool isNumber(std::string_view part) {
  int number = 0;
  const auto [end, fault] = std::from_chars(part.data(), part.data() + part.size(), number);
  return !part.empty() && fault == std::errc{} && end == part.data() + part.size();
}

/// The only link that a line carries is a tile of the city map, "x,y".
bool isTileLink(std::string_view link) {
  const size_t comma = link.find(',');
  return comma != std::string_view::npos && isNumber(link.substr(0, comma)) && isNumber(link.substr(comma + 1));
}

}  // namespace

void postChat(User& user, ChatChannel channel, const std::string& typed, const std::string& link) {
  Game& game = user.game;
  const Profile& sender = user.profile;
  const bool toGuild = channel == ChatChannel::Guild;
  const std::string text = withoutControls(typed, Lines::One);
  require(!text.empty(), ResultCode::EmptyData);
  require(link.empty() || isTileLink(link), ResultCode::InvalidParameter);
  require(!toGuild || sender.guild != 0, ResultCode::HaveNotGuild);

  const Json::Value line = row(sender.id, channel, sender.guild, sender.nickname, sender.leaderDataId,
                               sender.guildGrade, text, link, game.dateText());
  if (toGuild) {
    game.emitToGuild(sender.guild, kChatEvent, row(Status::Ok, line));
  } else {
    game.emitToEveryone(kChatEvent, row(Status::Ok, line));
  }
  game.notify(ChatPosted{toGuild ? sender.guild : 0, line});
}

}  // namespace server
