#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

/// Whatever a listed word carries for whoever finds it.
struct ChatID;

/// A node of the trie: the bytes that lead here begin at least one word.
class ChatFilterData {
 public:
  [[nodiscard]] const ChatFilterData* findChild(char byte) const;
  /// Makes the child when it is missing.
  ChatFilterData& addChild(char byte);

  /// Whether a word ends here.
  [[nodiscard]] bool IsLeafNode() const { return leaf_; }
  void SetLeafNode(ChatID* payload);
  [[nodiscard]] ChatID* payload() const { return payload_; }

 private:
  std::map<char, std::unique_ptr<ChatFilterData>> children_;
  bool leaf_ = false;
  ChatID* payload_ = nullptr;
};

/// A list of words to find in texts. It compares bytes, so case matters; punctuation inside a word does not hide it.
class ChatFilter {
 public:
  static constexpr size_t kMaxWordBytes = 256;

  enum class WholeMatch { None = 0, Word = 1, Punctuation = 2 };

  /// False, adding nothing, for a word that is too long or holds punctuation.
  bool add_filter(std::string_view word, ChatID* payload = nullptr);
  /// The same, but punctuation is let in.
  bool add_filter_data(std::string_view word, ChatID* payload = nullptr);

  /// How many bytes at the start of the text spell a word; 0 when none does.
  [[nodiscard]] size_t match(std::string_view text) const;
  /// The text with a star for each byte of each word.
  [[nodiscard]] std::string str_filter(std::string_view text) const;
  /// The first word as the text spells it; empty when there is none.
  [[nodiscard]] std::string str_filterfind(std::string_view text) const;
  [[nodiscard]] bool has_filter(std::string_view text, std::string* found = nullptr) const;

  /// Whether the whole text is one word, whose payload is then handed back. An empty text counts as punctuation.
  [[nodiscard]] WholeMatch match_data(std::string_view text, ChatID*& payload) const;
  /// Whether the text is fit for a name: it holds no punctuation and does not end in a word.
  [[nodiscard]] bool has_filter(std::string_view text, ChatID*& payload) const;

  [[nodiscard]] static bool IsPunctutation(char byte);

 private:
  ChatFilterData root_;
};
