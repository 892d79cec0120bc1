/*
 * Files chat lines into a list of bubbles for each channel, newest at the front. The type of a
 * line picks its channels, and each channel parses the same reply into a bubble of its own. Live
 * lines join or open the front entry, after which the far end is trimmed; history lines join or
 * open the back entry. Of the methods here, only `InsertSystemMsg` raises the chat-changed events.
 */
#include "mail/model/chat_log.h"

#include <vector>

#include "events/layer_event_mgr.h"

namespace {

std::vector<ChatChannel> channelsOf(ChatType type) {
  switch (type) {
    case ChatType::All: return {ChatChannel::All};
    case ChatType::Guild: return {ChatChannel::Guild};
    case ChatType::Notice: return {ChatChannel::Guild, ChatChannel::System};
    case ChatType::Announcement: return {ChatChannel::All, ChatChannel::Guild, ChatChannel::System};
  }
  // Reached by a number outside the enum, which a reply can carry. With no channels, the callers'
  // loops do nothing.
  return {};
}

bool isPlayerLine(ChatType type) {
  return type == ChatType::All || type == ChatType::Guild;
}

}  // namespace

void ChatLog::LoadChat(Reply line) {
  const auto [sender, type] = line.as<int, ChatType>();
  for (const ChatChannel channel : channelsOf(type)) {
    CChatData& entry = InsertChatData(channel, isPlayerLine(type) ? sender : kNoSender);
    channels_[toIndex(channel)].lastLine = entry.ParsingChat(line, CChatData::Age::Live);
    trim(channel);
  }
}

// Each line is taken as older than those before it, so the history has to arrive newest line
// first.
void ChatLog::LoadBackUpChat(Reply line) {
  const auto [sender, type] = line.as<int, ChatType>();
  for (const ChatChannel channel : channelsOf(type)) {
    // Older lines go behind the others, so they never become the channel's last line.
    InsertBackUpChatData(channel, isPlayerLine(type) ? sender : kNoSender).ParsingChat(line, CChatData::Age::History);
  }
}

const CChatData* ChatLog::LoadGuildMsgChat(Reply line) {
  for (const ChatChannel channel : channelsOf(ChatType::Notice)) {
    channels_[toIndex(channel)].lastLine = InsertChatData(channel, kNoSender).ParsingGuildMsgChat(line);
    trim(channel);
  }
  LayerEventMgr::RunSystemMsgStatus(lastChatLine(ChatChannel::Guild));
  // The log owns the entry, so the pointer holds only while the entry stays there or someone else
  // shares it.
  return chatEntries(ChatChannel::Guild).front().get();
}

void ChatLog::InsertSystemMsg(std::string_view text, ChatChannel channel) {
  const std::string shown = InsertChatData(channel, kNoSender).ParsingSystem(text);
  trim(channel);
  for (Channel& each : channels_) each.lastLine = shown;
  LayerEventMgr::RunLayerEvent(EventId::ChatChanged);
  LayerEventMgr::RunLayerEvent(EventId::HudChatChanged);
}

void ChatLog::ChatClear() {
  for (Channel& channel : channels_) channel.entries.clear();
}

CChatData& ChatLog::InsertChatData(ChatChannel channel, int sender) {
  Entries& entries = channels_[toIndex(channel)].entries;
  // Six lines in a row from one sender fill one entry with five and open another for the sixth.
  if (sender == kNoSender || entries.empty() || !entries.front()->hasRoomFor(sender)) {
    entries.push_front(std::make_shared<CChatData>());
  }
  return *entries.front();
}

CChatData& ChatLog::InsertBackUpChatData(ChatChannel channel, int sender) {
  Entries& entries = channels_[toIndex(channel)].entries;
  if (sender == kNoSender || entries.empty() || !entries.back()->hasRoomFor(sender)) {
    entries.push_back(std::make_shared<CChatData>());
  }
  return *entries.back();
}

void ChatLog::trim(ChatChannel channel) {
  Entries& entries = channels_[toIndex(channel)].entries;
  // A live line adds at most one entry, so one pop makes up for it: the 101st entry pushes out the
  // oldest.
  if (entries.size() > kMaxEntries) entries.pop_back();
}
