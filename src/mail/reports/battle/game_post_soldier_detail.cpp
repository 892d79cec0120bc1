/*
 * Lists the soldiers of the current battle report, side by side, in a table. Each showing rebuilds
 * `lines_` from the cached detail and then reloads the table, whose cells fetch their line by
 * index; hiding drops the lines. The detail gives the soldiers, while the mail's header tells
 * which side the viewer was on. Battles of one player against another list the groups as they
 * come, mass battles sort them by owner.
 */
#include "mail/reports/battle/game_post_soldier_detail.h"

#include <algorithm>

#include "data/string_table.h"
#include "mail/model/game_post_manager.h"
#include "mail/model/post_detail.h"
#include "mail/model/post_info.h"
#include "mail/reports/battle/game_post_soldier_cell.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

/// Whether the viewer attacked, by the header of the class that the report's kind has.
template <class Header>
bool viewerAttacked(const PostInfo* post) {
  const auto* header = dynamic_cast<const Header*>(post);
  return header && header->body.result == 0;
}

}  // namespace

bool GamePostSoldierDetail::init() {
  GamePopup::init();
  TouchLock();
  window_ = addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_soldier_info_battle.csb");
  addBtnClosePopup("button_exit");
  return true;
}

void GamePostSoldierDetail::Start() {
  table_ = GameTableViewUI::createIn(*this, "listview");
  table_->setCells<GamePostSoldierCell>(GamePostSoldierCell::kSize, [this](GamePostSoldierCell& cell, int index) {
    // Hiding clears `lines_` without telling the table, so an index from the old count may find no
    // line; the cell is then left as it is.
    if (index >= 0 && index < std::ssize(lines_)) cell.SetSoldierCell(lines_[static_cast<size_t>(index)]);
  });
}

void GamePostSoldierDetail::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  TouchInit(visible);
  if (!visible) return lines_.clear();
  ReLoadData(true);
  if (window_) keepBelowTopBar(*window_);
}

void GamePostSoldierDetail::ReLoadData(bool reset) {
  // Must run before the table gets its count, as the count and the cells both come from `lines_`.
  LoadSoldierCell();
  if (!table_) return;
  table_->SetTableViewCount(static_cast<int>(lines_.size()), !reset);
  if (reset) {
    table_->ReLoadData();
  } else {
    table_->ViewReLoadData();
  }
}

void GamePostSoldierDetail::LoadSoldierCell() {
  lines_.clear();
  GamePostManager& mail = *GamePostManager::getInstancePtr();
  const auto detail = mail.cachedDetail(GamePostManager::kCurrentPost);
  const auto post = mail.getPostInfo(mail.m_nCurrentPost);
  // The lines are already cleared here, so a report that is not cached shows an empty table rather
  // than the previous one.
  if (!detail) return;
  if (const auto* battle = dynamic_cast<const PostDetailBattle*>(detail.get())) {
    // Two kinds of report share this detail class but have different header classes, so the kind
    // decides which header to look for.
    const bool own = detail->type == PostDetailType::CollectBattle ? viewerAttacked<PostInfoCollectBattle>(post.get())
                                                                   : viewerAttacked<PostInfoSingleBattle>(post.get());
    for (const auto* side : {&battle->attacker, &battle->defender}) {
      // A side without soldiers gets no lines at all, not even a title. A side with two groups
      // gets five: title, attributes, player and two soldiers.
      if (side->soldiers.count <= 0) continue;
      const bool attacking = side == &battle->attacker;
      PushTitle(attacking);
      PushAttribute(side->soldiers);
      // True for the viewer's side in both roles: when the viewer defended, `own` is false, so the
      // attacker gives false and the defender true.
      PushPlayer(side->nickname, attacking == own);
      PushSoldier(side->soldiers.groups);
    }
    return;
  }
  if (const auto* mass = dynamic_cast<const PostDetailMassBattle*>(detail.get())) {
    const bool own = detail->type == PostDetailType::SchoolAttack ? viewerAttacked<PostInfoSchoolBattle>(post.get())
                                                                  : viewerAttacked<PostInfoGatheringBattle>(post.get());
    for (const auto* side : {&mass->sides.attacker, &mass->sides.defender}) {
      if (side->soldiers.count <= 0) continue;
      const bool attacking = side == &mass->sides.attacker;
      PushTitle(attacking);
      PushAttribute(side->soldiers);
      PushGatherSoldier(*side, attacking == own);
    }
  }
}

void GamePostSoldierDetail::PushTitle(bool ally) {
  lines_.push_back(SoldierCellInfo::title(localText(ally ? "STRING_TEAM_SOLDIER" : "STRING_ENEMY_SOLDIER")));
}

// The order of the three counts is the one in which `GamePostSoldierCell` reads them back.
void GamePostSoldierDetail::PushAttribute(const sPostSoldiers& soldiers) {
  const auto& perClass = soldiers.perClass;
  lines_.push_back(SoldierCellInfo::attribute(perClass[0], perClass[1], perClass[2]));
}

void GamePostSoldierDetail::PushPlayer(std::string_view name, bool ownSide) {
  lines_.push_back(SoldierCellInfo::player(name, ownSide));
}

void GamePostSoldierDetail::PushSoldier(const std::vector<sPostSoldierInfo>& groups) {
  for (const sPostSoldierInfo& group : groups) {
    lines_.push_back(SoldierCellInfo::soldier(group.id, group.count, group.injured));
  }
}

// Splits the side's mixed list of groups by owner, the leader first and then the supporters in the
// report's order. If the leader owns ids 3 and 2 and a supporter owns id 1, the lines are leader,
// 2, 3, supporter, 1.
void GamePostSoldierDetail::PushGatherSoldier(const sPostDetailGatheringInfo& side, bool ownSide) {
  const auto pushOwner = [&](UserId owner, std::string_view name) {
    std::vector<sPostSoldierInfo> groups;
    for (const sPostSoldierInfo& group : side.soldiers.groups) {
      if (group.owner == owner) groups.push_back(group);
    }
    // An owner without groups gets no name line.
    if (groups.empty()) return;
    // Sorts the copy, as the report is read only. Groups with equal ids keep the report's order.
    std::ranges::stable_sort(groups, {}, &sPostSoldierInfo::id);
    PushPlayer(name, ownSide);
    PushSoldier(groups);
  };
  // The report lists the leader apart from those who came to support.
  pushOwner(side.leader.userId, side.leader.nickname);
  for (const sPostDetailGatheringSupport& supporter : side.supporters) {
    // A leader who is also among the supporters would otherwise be listed twice with the same
    // groups.
    if (supporter.id != side.leader.userId) pushOwner(supporter.id, supporter.nickname);
  }
}
