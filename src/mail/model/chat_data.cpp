/*
 * Turns incoming lines into the stored lines of a bubble and into the single text that the HUD
 * shows. A received text is stored unmasked; the mask is applied only to the string that is
 * returned.
 */
#include "mail/model/chat_data.h"

#include "common/game_static.h"
#include "guild/model/chat_slang_filter.h"

namespace {

std::string masked(std::string_view text) {
  return ChatSlangFilter::getInstancePtr()->ChatSlangCheck(text);
}

}  // namespace

std::string CChatData::ParsingChat(Reply line, Age age) {
  sChatInfo said;
  line.readInto(sender, type, guildId, nickname, representChar, grade, said.text, said.link, said.time);
  // Notices (2) and announcements (3) both end up as Notice, which closes the bubble to further
  // lines.
  if (type > ChatType::Guild) type = ChatType::Notice;
  lines.insert(age == Age::Live ? lines.end() : lines.begin(), said);
  sizeMeasured = false;
  // A player "Ann" who writes "hi" gives "Ann:hi"; a notice gives its text alone.
  return type == ChatType::Notice ? masked(said.text) : nickname + ":" + masked(said.text);
}

std::string CChatData::ParsingGuildMsgChat(Reply line) {
  sChatInfo& said = lines.emplace_back();
  line.readInto(sender, type, guildId, nickname, representChar, grade, noticeAmount, noticeValue, said.text, said.link,
                said.time);
  type = ChatType::Notice;
  sizeMeasured = false;
  return masked(said.text);
}

std::string CChatData::ParsingSystem(std::string_view text) {
  type = ChatType::Notice;
  lines.push_back({.text = std::string(text), .time = GameStatic::GetNowTimeFormatPost()});
  sizeMeasured = false;
  return lines.back().text;
}
