#pragma once

#include <string>

#include "mail/model/post_info.h"

/// A post of the gift tab. It has no date and never counts as read; its goods come with its detail.
class PostGift : public PostInfo {
 public:
  PostGift() { tab = ePostTabType::Gift; }

  void Parsing(Reply entry) override;
  void MsgParsing(Reply /*post*/) override {}
  /// Reads the gift as the answer to a purchase or a claim gives it.
  virtual void GiftParsing(Reply gift) { readBody(gift); }
  /// Reads a pushed gift: [id, tab, kind, body].
  virtual void readPush(Reply post);

  int goodsType = 0;
  int goodsId = 0;

 private:
  void readBody(Reply body) override;
};

class PostGiftBuy : public PostGift {};

class PostGiftConnect : public PostGift {
 public:
  void GiftParsing(Reply gift) override;
  void readPush(Reply post) override { GiftParsing(post); }

 private:
  void readBody(Reply /*body*/) override {}
};

class PostGiftToday : public PostGift {
 public:
  enum class Attendance { Monthly = 0, Weekly = 1, Event = 2 };

  void GiftParsing(Reply gift) override;
  void readPush(Reply post) override { GiftParsing(post); }

  Attendance attendance = Attendance::Monthly;
  int value = 0;

 private:
  void readBody(Reply /*body*/) override {}
};

/// A gift from the game's operators.
class PostGiftGM : public PostGift {
 public:
  void GiftParsing(Reply gift) override { readPush(gift); }

  std::string text;

 private:
  void readBody(Reply body) override;
};

/// A gift for having reached something, which `value` names.
class PostGiftMilestone : public PostGift {
 public:
  int value = 0;

 private:
  void readBody(Reply body) override;
};

class PostGiftFirst : public PostGiftMilestone {};
class PostGiftLevel : public PostGiftMilestone {};
