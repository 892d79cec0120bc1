#pragma once

#include <string>

namespace server {

class User;

enum class ChatChannel { Everyone = 0, Guild = 1 };

/// Sends a line in the user's name, also to the user, and tells of `ChatPosted`, without the characters that
/// `withoutInvisibles` removes. `link` is a tile of the map, "x,y", or empty. Refuses a line that shows nothing then,
/// another kind of link, and a guild line from someone without a guild.
void postChat(User& user, ChatChannel channel, const std::string& text, const std::string& link = {});

}  // namespace server
