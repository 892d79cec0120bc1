/*
 * Fills gift posts from their arrays: a list entry gives its outer fields first, then its body
 * goes to the virtual `readBody`, where a subclass reads from element 1 on or ignores it.
 */
#include "mail/model/post_gift.h"

void PostGift::Parsing(Reply entry) {
  Reply body;
  entry.readInto(id, tab, kind, body);
  readBody(body);
}

void PostGift::readPush(Reply post) {
  readBody(post[3]);
}

void PostGift::readBody(Reply body) {
  goodsId = body[1].as<int>();
  goodsType = body[2].as<int>();
}

void PostGiftConnect::GiftParsing(Reply gift) {
  gift.readInto(id, kind);
}

void PostGiftToday::GiftParsing(Reply gift) {
  gift.readInto(id, kind, value);
}

void PostGiftGM::readBody(Reply body) {
  text = body[1].as<std::string>();
  goodsId = body[2].as<int>();
}

void PostGiftMilestone::readBody(Reply body) {
  value = body[1].as<int>();
}
