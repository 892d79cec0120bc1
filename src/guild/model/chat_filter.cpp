/*
 * Keeps words in a trie of bytes and finds them in texts. Adding a word walks or makes one child
 * per byte and marks the last node as a leaf. match follows such a path from the start of a text,
 * and masking and searching repeat it at later offsets. match_data is the strict form that needs
 * the whole text to be one word, and the name check runs it on the endings of a name.
 */
#include "guild/model/chat_filter.h"

#include <algorithm>

#include "common/static_tables.h"

const ChatFilterData* ChatFilterData::findChild(char byte) const {
  const auto child = children_.find(byte);
  return child == children_.end() ? nullptr : child->second.get();
}

ChatFilterData& ChatFilterData::addChild(char byte) {
  auto& child = children_[byte];
  if (!child) child = std::make_unique<ChatFilterData>();
  return *child;
}

void ChatFilterData::SetLeafNode(ChatID* payload) {
  leaf_ = true;
  payload_ = payload;
}

bool ChatFilter::add_filter(std::string_view word, ChatID* payload) {
  return std::ranges::none_of(word, IsPunctutation) && add_filter_data(word, payload);
}

bool ChatFilter::add_filter_data(std::string_view word, ChatID* payload) {
  if (word.size() > kMaxWordBytes) return false;
  ChatFilterData* node = &root_;
  for (const char byte : word) node = &node->addChild(byte);
  // A word added twice keeps the later payload. An empty word marks the root, which has no effect,
  // since match steps to a child before testing for a leaf and match_data turns an empty text
  // away.
  node->SetLeafNode(payload);
  return true;
}

size_t ChatFilter::match(std::string_view text) const {
  if (text.empty() || IsPunctutation(text.front())) return 0;
  size_t matched = 0;
  const ChatFilterData* node = &root_;
  for (size_t at = 0; at < text.size(); ++at) {
    // Punctuation inside a word is passed over but still counts toward the length: with "abc"
    // listed and a dot as punctuation, "a.bc" gives 4.
    if (IsPunctutation(text[at])) continue;
    node = node->findChild(text[at]);
    if (!node) break;
    if (!node->IsLeafNode()) continue;
    // Remembered before going on, so a longer word that breaks off falls back to the shorter one:
    // with "ab" and "abcd" listed, "abcx" gives 2.
    matched = at + 1;
    // A longer word is followed only when it goes on at once.
    if (matched == text.size() || !node->findChild(text[matched])) break;
  }
  return matched;
}

std::string ChatFilter::str_filter(std::string_view text) const {
  std::string masked{text};
  for (size_t at = 0; at < text.size();) {
    const size_t length = match(text.substr(at));
    // The stars take exactly as many bytes as they replace, so the offset stays right for both
    // strings. A length of 0 replaces nothing, and the step below still moves one byte on.
    masked.replace(at, length, length, '*');
    at += std::max<size_t>(length, 1);
  }
  return masked;
}

std::string ChatFilter::str_filterfind(std::string_view text) const {
  for (; !text.empty(); text.remove_prefix(1)) {
    if (const size_t length = match(text)) return std::string(text.substr(0, length));
  }
  return {};
}

bool ChatFilter::has_filter(std::string_view text, std::string* found) const {
  const std::string word = str_filterfind(text);
  if (found && !word.empty()) *found = word;
  return !word.empty();
}

ChatFilter::WholeMatch ChatFilter::match_data(std::string_view text, ChatID*& payload) const {
  if (text.empty()) return WholeMatch::Punctuation;
  const ChatFilterData* node = &root_;
  for (const char byte : text) {
    if (IsPunctutation(byte)) return WholeMatch::Punctuation;
    node = node->findChild(byte);
    if (!node) return WholeMatch::None;
  }
  if (!node->IsLeafNode()) return WholeMatch::None;
  payload = node->payload();
  return WholeMatch::Word;
}

bool ChatFilter::has_filter(std::string_view text, ChatID*& payload) const {
  for (; !text.empty(); text.remove_prefix(1)) {
    // Each ending of the text is tried as a whole word: with "ab" listed, "xab" is refused but
    // "abx" passes. An empty text passes, since there is no ending to try.
    if (match_data(text, payload) != WholeMatch::None) return false;
  }
  return true;
}

bool ChatFilter::IsPunctutation(char byte) {
  return IMPL::s_Punctutations.find(byte) != std::string_view::npos;
}
