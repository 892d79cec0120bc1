#pragma once

#include <string>

#include "data/reply.h"
#include "registry/ids.h"
#include "registry/post_kind.h"
#include "registry/post_tab.h"

/// One entry of the mail box: enough to draw its cell and to ask for its detail.
class PostInfo {
 public:
  virtual ~PostInfo() = default;

  /// Reads an entry of the mail list: [id, tab, kind, body, date, read].
  virtual void Parsing(Reply entry);
  /// Reads a pushed post, [id, tab, kind, body], which is dated now and unread.
  virtual void MsgParsing(Reply post);
  /// Reads what some pushes send beside the post. Runs before `MsgParsing`.
  virtual void HeaderParsing(Reply /*header*/) {}

  PostId id = 0;
  ePostTabType tab = ePostTabType::Notice;
  int kind = 0;  ///< A `ReportKind`, `GiftKind` or `LetterKind`, by the tab.
  std::string date;
  bool read = false;

 protected:
  void commonParsing(Reply entry);
  void commonMsgParsing(Reply post);

  virtual void readBody(Reply /*body*/) {}
  /// For the kinds whose body is different in a push.
  virtual void readPushedBody(Reply body) { readBody(body); }
};

// Bodies. With the post's kind, `result` and `subResult` choose its title in the post table.

struct sPostBattleInfo {
  void Parsing(Reply body);
  int result = 0;
  int subResult = 0;
  std::string name;  ///< The opponent or the place.
};

struct sPostRaidBattle {
  void Parsing(Reply body);
  int result = 0;
  DataId itemId = 0;  ///< The boss or monster.
};
using sPostDetailRaid = sPostRaidBattle;

struct sPostBattleNoneResult {
  void Parsing(Reply body);
  int result = 0;
  std::string name;
};

struct sPostBattleBackStreet {
  void Parsing(Reply body);
  int result = 0;
  int subResult = 0;
  int backStreetId = 0;
};

struct sPostBattleSchool {
  void Parsing(Reply body);
  int result = 0;
  int subResult = 0;
  int schoolId = 0;  ///< A row of the occupation table.
  std::string name;
};

struct sPostMailPerson {
  void Parsing(Reply body);
  std::string title;
  std::string message;
  std::string sender;
};

/// A post whose body is the same in a list and in a push.
template <class Body>
class PostWith : public PostInfo {
 public:
  Body body;

 private:
  void readBody(Reply json) override { body.Parsing(json); }
};

class PostInfoSingleBattle : public PostWith<sPostBattleInfo> {};
class PostInfoGatheringBattle : public PostWith<sPostBattleInfo> {};
class PostInfoCollectBattle : public PostWith<sPostBattleInfo> {};
class PostInfoRaidBattle : public PostWith<sPostRaidBattle> {};
class PostInfoTransportBattle : public PostWith<sPostBattleNoneResult> {};
class PostInfoMonsterBattle : public PostWith<sPostDetailRaid> {};
class PostInfoBackStreetBattle : public PostWith<sPostBattleBackStreet> {};
class PostInfoSchoolBattle : public PostWith<sPostBattleSchool> {};
class PostInfoMailPerson : public PostWith<sPostMailPerson> {};
class PostInfoMailGuild : public PostInfo {};

class PostInfoCollectResult : public PostInfo {
 public:
  int result = 0;
  int resourceKey = 0;  ///< A row of the collect-resource table.

 private:
  void readBody(Reply body) override;
};

/// The player has scouted someone.
class PostInfoReconnoiter : public PostInfo {
 public:
  void HeaderParsing(Reply header) override;

  int result = 0;
  std::string targetName;

 private:
  void readBody(Reply body) override;
  void readPushedBody(Reply body) override;
};

/// Someone has scouted the player.
class PostInfoSufferReconnoiter : public PostInfo {
 public:
  void HeaderParsing(Reply header) override;

  std::string scoutName;
  int scoutX = 0;
  int scoutY = 0;

 private:
  void readBody(Reply body) override { HeaderParsing(body); }
  void readPushedBody(Reply /*body*/) override {}
};

class PostInfoBackStreetRecon : public PostInfo {
 public:
  int result = 0;

 private:
  void readBody(Reply body) override;
  void readPushedBody(Reply body) override;
};

class PostInfoSchoolRecon : public PostInfo {
 public:
  void HeaderParsing(Reply header) override;

  int result = 0;
  int schoolId = 0;

 private:
  void readBody(Reply body) override;
  void readPushedBody(Reply body) override;
};

class PostInfoSchoolBattleResult : public PostInfo {
 public:
  int result = 0;
  int subResult = 0;
  int schoolId = 0;

 private:
  void readBody(Reply body) override;
};

class PostInfoSchoolGiveUp : public PostInfo {
 public:
  int schoolId = 0;

 private:
  void readBody(Reply body) override;
};
