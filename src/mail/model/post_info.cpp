/*
 * Fills mail posts from two sources, the mail list and pushes. Both read the common fields first
 * and then hand element 3 to a virtual body reader, `readBody` for a list and `readPushedBody` for
 * a push, which falls back to `readBody` unless a class overrides it. Where a push brings a
 * header, `HeaderParsing` has already stored its values, so the pushed body must leave those
 * fields alone.
 */
#include "mail/model/post_info.h"

#include "common/game_static.h"
#include "common/util/numbers.h"

namespace {

constexpr int kBody = 3;

/// Several ids travel as text.
int numberText(Reply value) {
  return from_str_to_int(value.as<std::string>());
}

}  // namespace

void PostInfo::Parsing(Reply entry) {
  commonParsing(entry);
  readBody(entry[kBody]);
}

void PostInfo::MsgParsing(Reply post) {
  commonMsgParsing(post);
  readPushedBody(post[kBody]);
}

void PostInfo::commonParsing(Reply entry) {
  // Only holds the fourth place, so that `date` and `read` take elements 4 and 5; `Parsing`
  // fetches the body again for `readBody`.
  Reply body;
  entry.readInto(id, tab, kind, body, date, read);
}

void PostInfo::commonMsgParsing(Reply post) {
  post.readInto(id, tab, kind);
  date = GameStatic::GetNowTimeFormatPost();
  read = false;
}

void sPostBattleInfo::Parsing(Reply body) {
  result = body[1].as<int>();
  subResult = body[2].as<int>();
  name = body[3].as<std::string>();
}

void sPostRaidBattle::Parsing(Reply body) {
  result = body[1].as<int>();
  itemId = numberText(body[2]);
}

void sPostBattleNoneResult::Parsing(Reply body) {
  result = body[1].as<int>();
  name = body[2].as<std::string>();
}

void sPostBattleBackStreet::Parsing(Reply body) {
  result = body[1].as<int>();
  subResult = body[2].as<int>();
  backStreetId = numberText(body[3]);
}

void sPostBattleSchool::Parsing(Reply body) {
  result = body[1].as<int>();
  subResult = body[2].as<int>();
  schoolId = numberText(body[3]);
  name = body[4].as<std::string>();
}

void sPostMailPerson::Parsing(Reply body) {
  // Starts at element 0, whereas the battle bodies start at 1.
  body.readInto(title, message, sender);
}

void PostInfoCollectResult::readBody(Reply body) {
  result = body[1].as<int>();
  resourceKey = body[2].as<int>();
}

void PostInfoReconnoiter::HeaderParsing(Reply header) {
  targetName = header[0].as<std::string>();
}

void PostInfoReconnoiter::readBody(Reply body) {
  result = body[1].as<int>();
  targetName = body[2].as<std::string>();
}

// A pushed body is the bare result, not an array. `targetName` keeps what `HeaderParsing` stored.
void PostInfoReconnoiter::readPushedBody(Reply body) {
  result = body.as<int>();
}

void PostInfoSufferReconnoiter::HeaderParsing(Reply header) {
  header.readInto(scoutName, scoutX, scoutY);
}

void PostInfoBackStreetRecon::readBody(Reply body) {
  result = body[1].as<int>();
}

void PostInfoBackStreetRecon::readPushedBody(Reply body) {
  result = body.as<int>();
}

void PostInfoSchoolRecon::HeaderParsing(Reply header) {
  schoolId = numberText(header[0]);
}

void PostInfoSchoolRecon::readBody(Reply body) {
  result = body[1].as<int>();
  schoolId = body[2].as<int>();
}

// `schoolId` is not touched here, because in a push it comes from the header as text.
void PostInfoSchoolRecon::readPushedBody(Reply body) {
  result = body.as<int>();
}

void PostInfoSchoolBattleResult::readBody(Reply body) {
  result = body[1].as<int>();
  subResult = body[2].as<int>();
  schoolId = numberText(body[3]);  // A number in a list, a text in a push.
}

void PostInfoSchoolGiveUp::readBody(Reply body) {
  schoolId = body[1].as<int>();
}
