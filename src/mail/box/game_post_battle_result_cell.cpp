/*
 * Turns a battle or scouting report into a row of the mail box. SetItem keeps the post, setCellUI
 * asks titleOf for the text row and the names that belong in it, and setPostTitle writes them into
 * the cell. titleOf goes by the post's kind, and a wrong body type, an unlisted name or an absent
 * text row all end the same way, with no title. The buttons act on the post kept last, so they do
 * nothing before the first SetItem.
 */
#include "mail/box/game_post_battle_result_cell.h"

#include <algorithm>

#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/messages.h"
#include "data/records/world.h"
#include "data/string_table.h"
#include "events/layer_event_mgr.h"
#include "mail/box/post_rows.h"
#include "mail/model/game_post_manager.h"
#include "mail/model/post_detail.h"
#include "mail/model/post_info.h"
#include "net/requests/account/network_msg.h"

namespace {

// The same number as case 7 in titleOf; setCellUI hides the detail button for this kind.
constexpr int kSufferReconKind = 7;

using Title = GamePostBattleResultCell::Title;

// Null when the post's type is not the one its kind promises, so each case tests the cast before
// it reads the body.
template <class Post>
const Post* as(const PostInfo& post) {
  return dynamic_cast<const Post*>(&post);
}

// The two values pick the text row along with the post; callers pass -1 where the kind has no
// second value. The Title borrows the row from the tables but owns its values.
std::optional<Title> titled(const PostInfo& post, int value1, int value2, std::vector<std::string> values) {
  const DataPost* row = getPostData(post, value1, value2);
  if (!row) return std::nullopt;
  return Title{row, std::move(values)};
}

const std::string* itemName(DataId id) {
  const auto* item = gameTables().probe<DataItem>(id);
  return item ? &item->name : nullptr;
}

const std::string* schoolName(int school) {
  const auto* row = gameTables().probe<DataOccupation>(static_cast<RowId>(school));
  return row ? &row->occupationName : nullptr;
}

// The post carries a resource kind, not a row id, so this searches the rows instead of probing.
// The first row of that kind wins.
const std::string* resourceName(int kind) {
  const auto rows = gameTables().all<DataCollectResource>();
  const auto row = std::ranges::find(rows, kind, &DataCollectResource::resourceKind);
  return row == rows.end() ? nullptr : &row->resourceName;
}

// Fits any report whose body has result, subResult and name, as kinds 0 to 2 do.
template <class Body>
std::optional<Title> battle(const PostInfo& post) {
  const auto* battle = as<Body>(post);
  if (!battle) return std::nullopt;
  return titled(post, battle->body.result, battle->body.subResult, {battle->body.name});
}

// Takes a pointer so that a failed name lookup can be passed straight in; null gives no title.
std::optional<Title> named(const PostInfo& post, int value1, int value2, const std::string* name) {
  if (!name) return std::nullopt;
  return titled(post, value1, value2, {*name});
}

}  // namespace

// For example, a kind 3 post with result 1 asks for the row of values 1 and -1, and its one value
// is the name found for resourceKey. A kind not listed gives no title.
std::optional<Title> GamePostBattleResultCell::titleOf(const PostInfo& post) {
  switch (post.kind) {
    case 0: return battle<PostInfoSingleBattle>(post);
    case 1: return battle<PostInfoGatheringBattle>(post);
    case 2: return battle<PostInfoCollectBattle>(post);
    case 3:
      if (const auto* collect = as<PostInfoCollectResult>(post)) {
        return named(post, collect->result, -1, resourceName(collect->resourceKey));
      }
      return std::nullopt;
    case 4:
      if (const auto* raid = as<PostInfoRaidBattle>(post))
        return named(post, raid->body.result, -1, itemName(raid->body.itemId));
      return std::nullopt;
    case 5:
      if (const auto* transport = as<PostInfoTransportBattle>(post)) {
        return titled(post, transport->body.result, -1, {transport->body.name});
      }
      return std::nullopt;
    case 6:
      if (const auto* recon = as<PostInfoReconnoiter>(post))
        return titled(post, recon->result, -1, {recon->targetName});
      return std::nullopt;
    case 7:
      if (const auto* scouted = as<PostInfoSufferReconnoiter>(post)) return titled(post, 0, -1, {scouted->scoutName});
      return std::nullopt;
    case 8:
      if (const auto* monster = as<PostInfoMonsterBattle>(post)) {
        return named(post, monster->body.result, -1, itemName(monster->body.itemId));
      }
      return std::nullopt;
    case 9:
      // Here the sub-result is the second value while the first is fixed at 0, and the name is a
      // localized text, not one from the body.
      if (const auto* alley = as<PostInfoBackStreetBattle>(post)) {
        return titled(post, 0, alley->body.subResult, {localText("STRING_TILE_BACK_STREET")});
      }
      return std::nullopt;
    case 10:
      // The cast is only a test of the type; nothing is read from the body.
      if (as<PostInfoBackStreetRecon>(post)) return titled(post, 0, -1, {localText("STRING_TILE_SCHOOL_RECON")});
      return std::nullopt;
    case 11:
      if (const auto* school = as<PostInfoSchoolBattle>(post)) {
        const std::string* name = schoolName(school->body.schoolId);
        if (!name) return std::nullopt;
        // Two values, the school's name first and the body's name second, which is why this case
        // cannot go through named.
        return titled(post, school->body.result, school->body.subResult, {*name, school->body.name});
      }
      return std::nullopt;
    case 12:
      if (const auto* recon = as<PostInfoSchoolRecon>(post)) return named(post, 0, -1, schoolName(recon->schoolId));
      return std::nullopt;
    case 13:
    // Both kinds share one body type. The whole post is handed on to the row lookup, so its kind
    // is still known there.
    case 14:
      if (const auto* result = as<PostInfoSchoolBattleResult>(post)) {
        return named(post, 0, -1, schoolName(result->schoolId));
      }
      return std::nullopt;
    case 15:
      if (const auto* gaveUp = as<PostInfoSchoolGiveUp>(post)) return named(post, 0, -1, schoolName(gaveUp->schoolId));
      return std::nullopt;
    default: return std::nullopt;
  }
}

bool GamePostBattleResultCell::init() {
  addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle.csb");
  if (engine::Node* bg = get("bg_battle_list")) setContentSize(bg->contentSize());
  addBtnFunc("button_info", &GamePostBattleResultCell::onInfo);
  addBtnFunc("button_delete", &GamePostBattleResultCell::onDelete);
  return true;
}

void GamePostBattleResultCell::SetItem(std::shared_ptr<PostInfo> post) {
  setVisible(true);
  post_ = std::move(post);
  setCellUI();
}

void GamePostBattleResultCell::setCellUI() {
  if (!post_) return;
  // Set both ways each time, because a cell that showed a scouting report may be given a battle
  // next.
  setNodeVisible("button_info", post_->kind != kSufferReconKind);
  const std::optional<Title> title = titleOf(*post_);
  // The pointer leads into a local, so setPostTitle must not keep it beyond the call.
  setPostTitle(title ? &*title : nullptr);
}

void GamePostBattleResultCell::setPostTitle(const Title* title) {
  // Without its rows the cell shows only the date, never what an earlier post left.
  setText("time_num", post_->date);
  engine::Node* icon = get("node_gift");
  if (!title) {
    setText("title_battle", "");
    showPostLines(*this, {}, "text_battle", "text_battle_2");
    if (icon) icon->removeAllChildren();
    return;
  }
  setText("title_battle", title->row->title);
  // A copy, since the replacement writes into the string and the row belongs to the shared tables.
  std::string text = title->row->postText;
  StrReplace_SNumber(title->values, text);
  showPostLines(*this, splitPostLines(text), "text_battle", "text_battle_2");
  if (icon) {
    // Cleared even when the new row has no picture; otherwise icons of earlier posts would pile
    // up.
    icon->removeAllChildren();
    if (!title->row->picture.empty()) setAddNodeSpriteFrame(title->row->picture, icon);
  }
}

void GamePostBattleResultCell::onInfo() {
  if (!post_) return;
  GamePostManager& mail = *GamePostManager::getInstancePtr();
  if (const auto detail = mail.getPostDetail(post_->id)) {
    // Set before the event runs, so that its listeners find the right post. Without a detail,
    // neither the current post changes nor the event runs.
    mail.m_nCurrentPost = post_->id;
    LayerEventMgr::RunLayerEvent(EventId::ReportDetailLoaded, toInt(detail->type));
  }
}

void GamePostBattleResultCell::onDelete() {
  if (post_) NNetworkMsg::Msg_Remove_Send(post_->id, post_->tab);
}
