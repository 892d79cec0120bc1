#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "data/reply.h"
#include "engine/scene/geometry.h"
#include "registry/enums.h"
#include "registry/ids.h"

/// The tabs of the chat window.
enum class ChatChannel { All = 0, Guild = 1, System = 2 };
inline constexpr int kChatChannelCount = 3;

/// Whom a line is for.
enum class ChatType {
  All = 0,
  Guild = 1,
  Notice = 2,        ///< The guild and system channels.
  Announcement = 3,  ///< Every channel. Stored as a notice.
};

struct sChatInfo {
  std::string text;  ///< As received, not masked.
  std::string link;
  std::string time;
};

/// One bubble of the chat window: a few lines in a row from one sender. Each reader gives the line as the HUD shows it.
class CChatData {
 public:
  static constexpr size_t kMaxLines = 5;

  enum class Age { Live, History };

  /// Reads [sender, type, guild, nickname, character, grade, text, link, time]. History goes before the other lines.
  std::string ParsingChat(Reply line, Age age);
  /// Reads [sender, type, guild, nickname, character, grade, amount, value, text, link, time].
  std::string ParsingGuildMsgChat(Reply line);
  std::string ParsingSystem(std::string_view text);

  /// A notice stands alone: a player's next line never joins it, even when the player sent the notice.
  [[nodiscard]] bool hasRoomFor(int speaker) const {
    return type != ChatType::Notice && sender == speaker && lines.size() < kMaxLines;
  }

  int sender = 0;
  ChatType type = ChatType::All;
  int guildId = 0;
  int grade = 0;
  std::string nickname;
  DataId representChar = 0;
  /// The chat cell lays the bubble out once, and again after each new line.
  bool sizeMeasured = false;
  engine::Size cellSize;
  int noticeValue = 0;
  int64_t noticeAmount = 0;
  std::deque<sChatInfo> lines;  ///< Oldest first.
};
