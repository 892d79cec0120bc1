#pragma once

#include <string>

namespace server {

class User;

enum class ChatChannel { Everyone = 0, Guild = 1 };

/// Sends a line in the user's name, also to the user, and tells of `ChatPosted`. `link` is a place on the map, or
/// empty. Refuses an empty line, and a guild line from someone without a guild.
void postChat(User& user, ChatChannel channel, const std::string& text, const std::string& link = {});

}  // namespace server
