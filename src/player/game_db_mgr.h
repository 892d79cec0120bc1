#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/reply.h"
#include "player/game_db/data_chapter.h"
#include "player/game_db/data_default.h"
#include "player/game_db/data_npc_dialog.h"
#include "player/game_db/player_db_data.h"
#include "player/game_db/rank_data.h"
#include "player/game_db/world_search.h"
#include "registry/ids.h"

struct CampusBuildInfo;

/// One game server, from the row [number, text, flag, name].
struct sServerListData {
  ServerId number = 0;
  std::string text;
  int flag = 0;
  std::string name;
};

/// The client's game data that is neither a table nor a possession: constants, stage progress, bookmarks, search
/// results, rankings and the settings that are kept for each account. It also sends the analytics events.
class NGameDbMgr {
 public:
  // The settings that are kept for each account.
  static constexpr std::string_view kPlayStageKey = "PlayStage";
  static constexpr std::string_view kLoginServerKey = "Login_DB_SERVER";
  static constexpr std::string_view kGuideKey = "Guide_DB";

  static NGameDbMgr* getInstancePtr();
  ~NGameDbMgr();

  /// Reads the version, the constants, the speech lines and the campus defaults anew, and forgets the clears.
  bool LoadData();
  void LoadGameVersion();
  /// Drops what `LoadData` made, and the search results.
  void Clear();
  /// Forgets the platform account, and reads what is kept for each account again. Nothing stored is deleted.
  void RemoveUserDefault();

  [[nodiscard]] const std::string& version() const { return version_; }
  [[nodiscard]] const DataDefault& constants() const { return constants_; }
  [[nodiscard]] const DataNpcDialog& npcDialogs() const { return npcDialogs_; }
  [[nodiscard]] CampusBuildInfo& campus() const { return *campus_; }

  /// The key under which this account keeps a setting; the four below take the plain key.
  [[nodiscard]] static std::string strMakeKey(std::string_view key);
  [[nodiscard]] static int getIntegerForKey(std::string_view key);
  static void setIntegerForKey(std::string_view key, int value);
  [[nodiscard]] static std::string getStringForKey(std::string_view key);
  static void setStringForKey(std::string_view key, std::string_view value);

  // Stages

  /// This and the next are false before `LoadData`.
  bool InitStageClearInfo();
  /// Records [stage, grade]; false for a stage that the table lacks.
  bool LoadStageClearInfo(Reply row);
  bool InitChapterRewardInfo();
  /// Each appends [chapter, index].
  bool LoadChapterRewardInfo(Reply row);
  bool LoadChapterHardRewardInfo(Reply row);
  /// Each records a reward as taken, once.
  void ChapterRewardInfo(int chapterNumber, int index);
  void ChapterHardRewardInfo(int chapterNumber, int index);
  [[nodiscard]] bool isChapterRewardTaken(int mode, int chapterNumber, int index) const;

  /// Replaces `serverList`.
  bool LoadServerList(Reply rows);

  // Bookmarks

  /// Keeps the bookmark that is being sent, until `TempSaveBookMark` files it under the server's id.
  void InputTempBookMark(int kind, int x, int y, std::string name);
  void TempSaveBookMark(int id);
  void RemoveBookMark(int id);
  void ClearBookMark();
  /// Files [id, kind, name, x, y].
  bool LoadBookMark(Reply row);
  /// Those of a kind; with `sWorldBookMark::kNoKind`, all of them, kind by kind.
  [[nodiscard]] std::vector<sWorldBookMark> BookMarkList(int kind) const;

  // World searches

  void LoadSearchData(WorldSearchKind kind, int level, Reply rows);
  /// Null when this search has not been made.
  [[nodiscard]] WorldSearchList* GetWorldSearchList(WorldSearchKind kind, int level);
  /// Copies of the results up to a level; with -1, of all.
  [[nodiscard]] std::vector<WorldSearchData> SearchDataList(WorldSearchKind kind, int level, int maxLevel) const;
  /// Marks every search as out of date.
  void ResetSearchTime();

  // Analytics

  static void analytics_GuideComplete(int guide);
  static void analytics_QuestComplete(int quest);
  static void analytics_BuyToJam(DataId consumable, int count);
  static void analytics_Attack(UserId target);
  static void analytics_Attack_Guild(GuildId guild, UserId target);
  /// Kind 1 is equipment, any other characters.
  static void analytics_Gacha(int kind);
  static void analytics_StageClear(StageId stage);

  DataChapter chapter;
  PlayerDbData player;
  std::vector<sServerListData> serverList;
  sPlayerRankData playerRank;
  sGuildRankData guildRank;

 private:
  NGameDbMgr();
  void fileBookMark(sWorldBookMark bookMark);

  bool loaded_ = false;
  std::string version_;
  DataDefault constants_;
  DataNpcDialog npcDialogs_;
  std::unique_ptr<CampusBuildInfo> campus_;
  sWorldBookMark pendingBookMark_;
  std::array<std::vector<sWorldBookMark>, sWorldBookMark::kKindCount> bookMarks_;
  std::map<std::pair<WorldSearchKind, int>, WorldSearchList> searches_;
};
