#include "server/account/chat.h"

#include "server/rules.h"

namespace server {

void postChat(User& user, ChatChannel channel, const std::string& text, const std::string& link) {
  Game& game = user.game;
  const Profile& sender = user.profile;
  const bool toGuild = channel == ChatChannel::Guild;
  require(!text.empty(), ResultCode::EmptyData);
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
