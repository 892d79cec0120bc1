#include "server/account/chat.h"

#include <charconv>

#include "server/frame/given_text.h"
#include "server/rules.h"
#include "server/world/tile.h"

namespace server {
namespace {

/// A number from 0 to `end` - 1, written as the game writes it: no sign, no leading zero.
bool isCoordinate(std::string_view part, int end) {
  int number = 0;
  const auto [stop, fault] = std::from_chars(part.data(), part.data() + part.size(), number);
  return fault == std::errc{} && stop == part.data() + part.size() && number >= 0 && number < end &&
         part == std::to_string(number);
}

/// The only link that a line carries is a tile of the city map, "x,y".
bool isTileLink(std::string_view link) {
  const size_t comma = link.find(',');
  return comma != std::string_view::npos && isCoordinate(link.substr(0, comma), Tile::kColumns) &&
         isCoordinate(link.substr(comma + 1), Tile::kRows);
}

}  // namespace

void postChat(User& user, ChatChannel channel, const std::string& typed, const std::string& link) {
  Game& game = user.game;
  const Profile& sender = user.profile;
  const bool toGuild = channel == ChatChannel::Guild;
  const std::string text = withoutInvisibles(typed, Lines::One);
  require(!isBlank(text), ResultCode::EmptyData);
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
