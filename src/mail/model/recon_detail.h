#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mail/model/post_detail.h"

/// What a scout found out about a player's school. A better scout brings more parts.
class PostDetailRecon : public PostDetail {
 public:
  struct sTargetInfo {
    std::string nickname;
    DataId representChar = 0;
    std::string guildName;
    engine::Vec2 tile;
    int64_t battlePoint = 0;
  };

  struct sDefenceDeck {
    void Parsing(Reply row) { row.readInto(charType, grade, level, reinforce); }

    DataId charType = 0;
    /// 0 when the scout only saw who is there.
    int grade = 0;
    int level = 0;
    int reinforce = 0;
  };

  using sDefenceBuff = sPostBuff;

  int level = 0;                           ///< The last of the five parts that is there.
  sTargetInfo target;                      ///< Level 1.
  std::vector<sDefenceDeck> defenceDeck;   ///< Level 2 with its numbers.
  sPostResources resources;                ///< Level 3.
  sPostResources loot;                     ///< Level 4: what an attack could take.
  std::vector<sDefenceBuff> defenceBuffs;  ///< Level 5.
  std::vector<int> soldiers;               ///< By attribute.

 private:
  void read(Reply resultPart, Reply sidesPart) override;
};

/// A defender of a back street or a school.
struct sReconCard {
  void Parsing(Reply row) { row.readInto(charType, battlePoint); }

  DataId charType = 0;
  int64_t battlePoint = 0;
};

/// The defenders by line: five, ten, and the rest.
using ReconLines = std::array<std::vector<sReconCard>, sPostDetailGatheringInfo::kLineCount>;

class PostBackStreetDetailRecon : public PostDetail {
 public:
  struct sBackStreetInfo {
    int id = 0;
    int level = 0;
    engine::Vec2 tile;
    int64_t battlePoint = 0;
  };

  sBackStreetInfo info;
  ReconLines lines;
  std::vector<sPostReward> rewards;

 private:
  void read(Reply resultPart, Reply sidesPart) override;
};

class PostSchoolDetailRecon : public PostDetail {
 public:
  struct sSchoolInfo {
    int id = 0;
    engine::Vec2 tile;
    std::string guildName;
    std::string nickname;
  };

  struct sSoldier {
    void Parsing(Reply row) { row.readInto(id, count, power); }

    DataId id = 0;
    int count = 0;
    int64_t power = 0;
  };

  sSchoolInfo school;
  ReconLines lines;
  std::vector<sSoldier> soldiers;
  int64_t totalPower = 0;  ///< Of cards and soldiers.

 private:
  void read(Reply resultPart, Reply sidesPart) override;
};
