#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "mail/model/chat_data.h"

/// The chat history: for each channel its newest entries, and its last line for the HUD.
class ChatLog {
 public:
  static constexpr size_t kMaxEntries = 100;
  /// Shared, so that a cell may outlive the entry's place in the log.
  using Entries = std::deque<std::shared_ptr<CChatData>>;

  /// Newest first.
  [[nodiscard]] const Entries& chatEntries(ChatChannel channel) const { return channels_[toIndex(channel)].entries; }
  [[nodiscard]] int getChattingSize(ChatChannel channel) const { return static_cast<int>(chatEntries(channel).size()); }
  [[nodiscard]] const std::string& lastChatLine(ChatChannel channel) const {
    return channels_[toIndex(channel)].lastLine;
  }

  /// Files a pushed line, and a line of the guild's history, in the channels of its type. An unknown type is dropped.
  void LoadChat(Reply line);
  void LoadBackUpChat(Reply line);
  /// Files a guild notice in the guild and system channels, shows it as a status message, and gives the guild's entry.
  const CChatData* LoadGuildMsgChat(Reply line);
  /// Adds a line of the game's own. It becomes the last line of every channel.
  void InsertSystemMsg(std::string_view text, ChatChannel channel);
  void ChatClear();

 private:
  struct Channel {
    Entries entries;
    std::string lastLine;
  };

  static constexpr int kNoSender = -1;

  /// The entry that a sender's next line joins: the newest, or for history the oldest, or else a new one.
  CChatData& InsertChatData(ChatChannel channel, int sender);
  CChatData& InsertBackUpChatData(ChatChannel channel, int sender);
  void trim(ChatChannel channel);

  std::array<Channel, kChatChannelCount> channels_;
};
