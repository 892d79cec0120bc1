#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "arena/model/arena_records.h"
#include "data/records/affect.h"

/// What the client knows of the arena: rankings, the saved deck, the current match, timers and rewards.
///
/// Each loader takes one row of a reply. A pointer that a look-up gives lasts until the next reply of that kind.
class ArenaManager {
 public:
  /// The ranking lists have the types 1 to 3, and the indexes 0 to 2.
  static constexpr int kRankListCount = 3;
  /// Stands for the opponent whose detail was asked for last.
  static constexpr UserId kRequestedOpponent = static_cast<UserId>(-1);

  struct RankList {
    int64_t requestTime = 0;  ///< 0 when it is due.
    sArenaRankingInfo myRow;
    std::vector<RankingInfo> rows;
  };

  /// One side of the current match.
  struct Side {
    std::vector<sArenaChar> fighters;
    std::vector<std::pair<int, int>> worldAffects;
    std::vector<std::pair<int, int>> buffs;
  };

  struct Opponent {
    std::string name;
    DataId representChar = 0;
    std::string guildName;
  };

  static ArenaManager* getInstancePtr();

  /// Runs while the game loads, after the login has brought the points and the rewards.
  void Init() { initCallRankListTime(); }
  /// Forgets the account.
  void Clear() { *this = ArenaManager{}; }

  // Rankings

  /// Makes the list current. True when it was stale and a request went out: the caller then waits for the reply's
  /// event.
  bool callRankList(int type);
  /// Makes every list due.
  void initCallRankListTime();
  /// A reply is stored under the index of the list that was asked for, which need not be the current one any more.
  void setMyInfo(int index, Reply row);
  void arenaRankInit(int index) { rankLists_.at(index).rows.clear(); }
  void setRankingInfo(int index, Reply row);
  [[nodiscard]] int currentListIndex() const { return currentList_; }
  [[nodiscard]] const RankList& rankList(int index) const { return rankLists_.at(index); }
  /// In the current list.
  [[nodiscard]] const RankingInfo* getRankingInfo(UserId user) const;

  /// Stores the player's points with the grade that they give.
  void SetArenaMatchGrade(int points);
  [[nodiscard]] ArenaGrade matchGrade() const { return matchGrade_; }

  // The saved deck

  void initArenaDeck() { m_ArenaDeck.clear(); }
  void LoadArenaDeck(Reply card) { m_ArenaDeck.push_back(card.as<CardId>()); }

  // The current match

  void ArenaMatchingDataInit();
  void LoadFriendlyCard(Reply row) { friendly_.fighters.emplace_back().charParsing(row); }
  void LoadFriendlyItem(Reply row) { loadItem(row); }
  void LoadFriendlyWorldAffect(Reply row) { friendly_.worldAffects.push_back(bonus(row)); }
  void LoadFriendlyBuff(Reply row) { friendly_.buffs.push_back(bonus(row)); }
  void LoadEnemyInfo(Reply header) { header.readInto(opponent_.name, opponent_.representChar, opponent_.guildName); }
  void LoadEnemyCard(Reply row) { enemy_.fighters.emplace_back().charParsing(row); }
  void LoadEnemyItem(Reply row) { loadItem(row); }
  void LoadEnemyWorldAffect(Reply row) { enemy_.worldAffects.push_back(bonus(row)); }
  void LoadEnemyBuff(Reply row) { enemy_.buffs.push_back(bonus(row)); }
  /// Adds a piece's stats to those of its wearer's equipment.
  void InsertItemAffect(const sArenaItem& item) { itemAffects_[item.wearer] += MakeItemAffect(item); }
  [[nodiscard]] static DataAffect MakeItemAffect(const sArenaItem& item);

  [[nodiscard]] const Side& side(bool friendly) const { return friendly ? friendly_ : enemy_; }
  [[nodiscard]] const Opponent& opponent() const { return opponent_; }
  /// Null past the last fighter.
  [[nodiscard]] const sArenaChar* GetArenaChar(size_t index, bool friendly) const;
  /// Null for a card that wears nothing.
  [[nodiscard]] const DataAffect* FindItemAffect(CardId wearer) const;

  void SetResultRankingInfo(Reply row) { resultRow_.RankingParsing(row); }
  [[nodiscard]] const sArenaRankingInfo& resultRow() const { return resultRow_; }

  // Opponents' details

  /// The cached detail. Without one, asks the server and gives null; the reply's event follows.
  const ArenaDetail* getArenaDetail(UserId opponent);
  void LoadDetailArena(Reply detail);

  // Timers, zodiac and rewards

  /// Empties the timers and the zodiac set.
  void clearArenaInfo();
  void SetArenaInfoTime(Reply entry, ArenaPeriod kind);
  [[nodiscard]] const sArenaInfoTime* getArenaInfo(ArenaPeriod kind) const;
  void SetArenaZodiac(Reply entry) { zodiacs_.push_back(entry[0].as<int>()); }
  [[nodiscard]] const std::vector<int>& zodiacs() const { return zodiacs_; }
  [[nodiscard]] bool isZodiac(int zodiac) const;
  void LoadArenaRankingRewardInfo(Reply entry) { rewards_.push_back({entry[0].as<ArenaPeriod>()}); }
  [[nodiscard]] bool isCheckArenaReward(ArenaPeriod type) const;

  ArenaResult m_LastResult = ArenaResult::Loss;  ///< As last sent.
  bool hasSentResult = false;                    ///< For the current match.
  int m_nMyPoints = 0;
  UserId m_nOpponentId = 0;
  int m_nArenaSession = 0;
  std::vector<CardId> m_ArenaDeck;  ///< By slot; 0 for an empty one.

 private:
  ArenaManager() = default;

  [[nodiscard]] static std::pair<int, int> bonus(Reply row) { return {row[0].as<int>(), row[1].as<int>()}; }
  void loadItem(Reply row);

  std::array<RankList, kRankListCount> rankLists_;
  int currentList_ = 0;
  ArenaGrade matchGrade_ = ArenaGrade::None;
  Side friendly_;
  Side enemy_;
  Opponent opponent_;
  std::map<CardId, DataAffect> itemAffects_;
  sArenaRankingInfo resultRow_;
  std::map<UserId, ArenaDetail> details_;
  UserId requestedOpponent_ = 0;
  std::vector<sArenaInfoTime> timers_;
  std::vector<int> zodiacs_;
  std::vector<sArenaRankingRewardInfo> rewards_;
};
