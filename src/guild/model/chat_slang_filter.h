#pragma once

#include <string>
#include <string_view>

#include "guild/model/chat_filter.h"

/// Masks listed words in chat, mail and guild texts, and judges names. Until `LoadData` nothing is listed.
class ChatSlangFilter {
 public:
  static ChatSlangFilter* getInstancePtr();

  /// These replace what was listed. A missing file lists nothing.
  void LoadData();
  void ChatSlangListLoad(std::string_view path);
  void NickSlangListLoad(std::string_view path);
  void Clear();

  /// The text with a star for each byte of each listed word.
  [[nodiscard]] std::string ChatSlangCheck(std::string_view text) const { return chatWords_.str_filter(text); }
  /// True when the name MAY be used.
  [[nodiscard]] bool IsNickSlang(std::string_view name) const;

  /// Whether the name holds no control byte and every character of more than one byte is Hangul, or near it.
  [[nodiscard]] static bool CheckUtf(std::string_view name);
  static void EraseNum(std::string& text);
  /// Adds the first cell of every row of a file.
  static void ChatListLoad(std::string_view path, ChatFilter& target);

 private:
  ChatSlangFilter() = default;

  ChatFilter chatWords_;
  ChatFilter nameWords_;
};
