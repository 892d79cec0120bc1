/*
 * Holds the game data behind a single instance: LoadData fills it from files, and the Load
 * functions for stages, rewards, servers, bookmarks and searches fill it from replies. Stage
 * records are refused until loaded_ is set at the end of LoadData. Bookmarks are stored in one
 * list for each kind, and searches in a map by kind and level, so a repeated search replaces its
 * earlier results. Account settings go to the key-value store under keys that carry the account
 * id, and analytics events leave through one helper.
 */
#include "player/game_db_mgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/util/calendar.h"
#include "data/campus_build_info.h"
#include "data/json_file.h"
#include "data/normal_data_mgr.h"
#include "data/records/stages.h"
#include "data/records/supplies.h"
#include "engine/storage/key_value_store.h"
#include "lobby/model/guide_manager.h"
#include "net/connection/net_user_info.h"
#include "net/connection/network_login.h"
#include "platform/analytics.h"

namespace {

constexpr std::string_view kDefaultVersion = "0.0.1";

sChapterReward readChapterReward(Reply row) {
  return {row[0].as<int>(), row[1].as<int>()};
}

bool holds(const std::vector<sChapterReward>& rewards, sChapterReward reward) {
  return std::ranges::find(rewards, reward) != rewards.end();
}

void addOnce(std::vector<sChapterReward>& rewards, sChapterReward reward) {
  if (!holds(rewards, reward)) rewards.push_back(reward);
}

// Adds the player's level at the time of the call to each event.
void trace(const std::string& category, const std::string& action, const std::string& label, const std::string& extra,
           int count) {
  traceCustomEvent(category, action, label, extra, count, userInfo().level);
}

}  // namespace

const DataDefault& gameConstants() {
  // The reference stays good across a reload, because LoadData overwrites the same object; the
  // values behind it change.
  return NGameDbMgr::getInstancePtr()->constants();
}

NGameDbMgr* NGameDbMgr::getInstancePtr() {
  static NGameDbMgr instance;
  return &instance;
}

// The campus object is made here and only its contents are replaced later, so campus() can
// dereference the pointer at any time.
NGameDbMgr::NGameDbMgr() : version_{kDefaultVersion}, campus_{std::make_unique<CampusBuildInfo>()} {}

// Defined here because the header only declares CampusBuildInfo, and unique_ptr needs the complete
// type to delete it.
NGameDbMgr::~NGameDbMgr() = default;

bool NGameDbMgr::LoadData() {
  // Clearing comes first because the readers leave their targets alone when a file cannot be
  // parsed. The constants are then zero and the speech lines empty, instead of left over from the
  // last load.
  Clear();
  LoadGameVersion();
  constants_.LoadJson();
  chapter.Init();
  if (Json::Value dialogs; NJsonParse(dialogs, "jsondata/NpcDialog.json")) npcDialogs_.Parsing(dialogs);
  campus_->LoadJson();
  loaded_ = true;
  return true;
}

void NGameDbMgr::LoadGameVersion() {
  // Set before reading, so that an unreadable file yields the default and not the version of an
  // earlier load.
  version_ = kDefaultVersion;
  if (Json::Value file; NJsonParse(file, "jsondata/version.json")) version_ = Reply{file}["version"].as<std::string>();
}

void NGameDbMgr::Clear() {
  // Bookmarks, rankings, the server list and the player's local data are not dropped here.
  loaded_ = false;
  constants_ = {};
  chapter = {};
  npcDialogs_ = {};
  *campus_ = {};
  searches_.clear();
}

void NGameDbMgr::RemoveUserDefault() {
  NNetworkLogin::getInstancePtr()->setLinkMode(false);
  userInfo().platformAccountId.clear();
  // This resets only the stage to play; the recorded clears stay.
  chapter.LoadClintDB();
  guideManager().LoadCompleteGuide();
  player.LoadPlayer();
}

// Settings of the account

std::string NGameDbMgr::strMakeKey(std::string_view key) {
  // For account 42, "PlayStage" becomes "PlayStage_42". The id is looked up at each call, so a
  // change of account switches to other settings at once.
  return fmt::format("{}_{}", key, NNetworkLogin::accountId());
}

int NGameDbMgr::getIntegerForKey(std::string_view key) {
  return engine::KeyValueStore::instance().getInt(strMakeKey(key));
}

void NGameDbMgr::setIntegerForKey(std::string_view key, int value) {
  engine::KeyValueStore::instance().setInt(strMakeKey(key), value);
}

std::string NGameDbMgr::getStringForKey(std::string_view key) {
  return engine::KeyValueStore::instance().getString(strMakeKey(key));
}

void NGameDbMgr::setStringForKey(std::string_view key, std::string_view value) {
  engine::KeyValueStore::instance().setString(strMakeKey(key), value);
}

// Stages

bool NGameDbMgr::InitStageClearInfo() {
  return loaded_ && chapter.Init();
}

bool NGameDbMgr::LoadStageClearInfo(Reply row) {
  const auto [stage, grade] = row.as<StageId, int>();
  // Checked before recording, so that a stage without a reward row never enters the clears.
  if (!loaded_ || !gameTables().GetNormalData<DataStageReward>(stage)) return false;
  chapter.SetClearGrade(stage, grade);
  return true;
}

bool NGameDbMgr::InitChapterRewardInfo() {
  // The two loaders below append without looking for duplicates, so this has to run before a full
  // list is read again.
  player.chapterRewards.clear();
  player.hardChapterRewards.clear();
  return true;
}

bool NGameDbMgr::LoadChapterRewardInfo(Reply row) {
  player.chapterRewards.push_back(readChapterReward(row));
  return true;
}

bool NGameDbMgr::LoadChapterHardRewardInfo(Reply row) {
  player.hardChapterRewards.push_back(readChapterReward(row));
  return true;
}

void NGameDbMgr::ChapterRewardInfo(int chapterNumber, int index) {
  // May be called again for the same reward: addOnce compares chapter and index and skips a pair
  // already in the list.
  addOnce(player.chapterRewards, {chapterNumber, index});
}

void NGameDbMgr::ChapterHardRewardInfo(int chapterNumber, int index) {
  addOnce(player.hardChapterRewards, {chapterNumber, index});
}

bool NGameDbMgr::isChapterRewardTaken(int mode, int chapterNumber, int index) const {
  // Mode 0 reads the normal list, and any other value the hard one.
  return holds(mode == 0 ? player.chapterRewards : player.hardChapterRewards, {chapterNumber, index});
}

bool NGameDbMgr::LoadServerList(Reply rows) {
  serverList.clear();
  for (const Reply row : rows) {
    sServerListData& server = serverList.emplace_back();
    row.readInto(server.number, server.text, server.flag, server.name);
  }
  return true;
}

// Bookmarks

void NGameDbMgr::InputTempBookMark(int kind, int x, int y, std::string name) {
  // There is room for one waiting bookmark; a second call before TempSaveBookMark replaces the
  // first.
  pendingBookMark_ = {.kind = kind, .tile = engine::Vec2(x, y), .name = std::move(name)};
}

void NGameDbMgr::TempSaveBookMark(int id) {
  pendingBookMark_.id = id;
  // The exchange leaves an empty bookmark of kind kNoKind behind. A second call without new input
  // therefore files nothing, since fileBookMark drops that kind.
  fileBookMark(std::exchange(pendingBookMark_, {}));
}

void NGameDbMgr::fileBookMark(sWorldBookMark bookMark) {
  // The cast turns -1 into a huge number, so the single comparison below rejects negative kinds as
  // well as 3 and above.
  const auto kind = static_cast<std::size_t>(bookMark.kind);
  if (kind < bookMarks_.size()) bookMarks_[kind].push_back(std::move(bookMark));
}

void NGameDbMgr::RemoveBookMark(int id) {
  for (auto& list : bookMarks_) {
    if (const auto found = std::ranges::find(list, id, &sWorldBookMark::id); found != list.end()) {
      list.erase(found);
      // Stops at the first match, so one call removes at most one bookmark; an unknown id changes
      // nothing.
      return;
    }
  }
}

void NGameDbMgr::ClearBookMark() {
  bookMarks_ = {};
}

bool NGameDbMgr::LoadBookMark(Reply row) {
  sWorldBookMark bookMark;
  row.readInto(bookMark.id, bookMark.kind, bookMark.name, bookMark.tile.x, bookMark.tile.y);
  // A row without a kind goes to the first list; fileBookMark would otherwise drop it.
  if (bookMark.kind == sWorldBookMark::kNoKind) bookMark.kind = 0;
  fileBookMark(std::move(bookMark));
  return true;
}

std::vector<sWorldBookMark> NGameDbMgr::BookMarkList(int kind) const {
  std::vector<sWorldBookMark> found;
  for (const auto& list : bookMarks_) {
    for (const sWorldBookMark& bookMark : list) {
      if (kind == sWorldBookMark::kNoKind || kind == bookMark.kind) found.push_back(bookMark);
    }
  }
  return found;
}

// World searches

void NGameDbMgr::LoadSearchData(WorldSearchKind kind, int level, Reply rows) {
  // Creates the entry on the first search of this kind and level, and reuses it afterwards.
  WorldSearchList& list = searches_[{kind, level}];
  list.time = getClock();
  list.LoadSearchData(kind, rows);
}

WorldSearchList* NGameDbMgr::GetWorldSearchList(WorldSearchKind kind, int level) {
  // Uses find, because indexing would create an empty entry and make the search look as if it had
  // been made. The pointer survives the adding of other searches, but not Clear.
  const auto found = searches_.find({kind, level});
  return found == searches_.end() ? nullptr : &found->second;
}

std::vector<WorldSearchData> NGameDbMgr::SearchDataList(WorldSearchKind kind, int level, int maxLevel) const {
  constexpr int kAnyLevel = -1;
  const auto found = searches_.find({kind, level});
  if (found == searches_.end()) return {};
  // Filtering works on a copy, so the stored list stays whole for a later call with a higher
  // limit. A limit of 5 keeps level 5 and drops 6.
  std::vector<WorldSearchData> results = found->second.results;
  if (maxLevel != kAnyLevel) std::erase_if(results, [maxLevel](const auto& result) { return result.level > maxLevel; });
  return results;
}

void NGameDbMgr::ResetSearchTime() {
  // Only the time is reset; the old results can still be read until a new reply replaces them.
  for (auto& [key, list] : searches_) list.time = 0;
}

// Analytics

void NGameDbMgr::analytics_GuideComplete(int guide) {
  trace("GuideComplete", "Guide_Complete", "", "", guide);
}

void NGameDbMgr::analytics_QuestComplete(int quest) {
  trace("QuestComplete", "Quest_Complete", "", "", quest);
}

void NGameDbMgr::analytics_BuyToJam(DataId consumable, int count) {
  // The name in the event comes from the table, so a consumable without a row sends nothing.
  if (const auto* row = gameTables().probe<DataConsumeItem>(consumable)) {
    trace("BuyToJam", row->consumeName, std::to_string(consumable), "", count);
  }
}

void NGameDbMgr::analytics_Attack(UserId target) {
  trace("Attack", "Attack_User", std::to_string(target), "", 1);
}

void NGameDbMgr::analytics_Attack_Guild(GuildId guild, UserId target) {
  trace("Attack_Guild", "Attack_Guild_", std::to_string(guild), std::to_string(target), 1);
}

void NGameDbMgr::analytics_Gacha(int kind) {
  trace("Gacha", kind == 1 ? "item" : "char", std::to_string(userInfo().userId), "", 1);
}

void NGameDbMgr::analytics_StageClear(StageId /*stage*/) {
  trace("Stage", std::to_string(userInfo().userId), "", "", 1);
}
