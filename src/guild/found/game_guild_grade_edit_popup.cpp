/*
 * Changes a member's grade through four buttons. `init` tags each button with its grade,
 * `setGuildGradeUI` then records the member and decides which buttons are open, and a press sends
 * the matching request and closes the popup.
 */
#include "guild/found/game_guild_grade_edit_popup.h"

#include "common/node_search.h"
#include "engine/widgets/button.h"
#include "net/requests/guild/network_community.h"
#include "ui/framework/layer/base_layer.h"

namespace {

/// By grade: the button and its cover.
constexpr std::pair<const char*, const char*> menuButton[] = {{"button_member", "black_member"},
                                                              {"button_greatmember", "black_greatmember"},
                                                              {"button_submaster", "black_submaster"},
                                                              {"button_master", "black_master"}};

}  // namespace

bool GameGuildGradeEditPopup::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Popup/Lobby_popup/Guild/Guild_member_grade_change.csb");
  addBtnFunc("button_cancel", &GameGuildGradeEditPopup::onClose);
  for (int grade = 0; grade < kGrades; ++grade) {
    // The position in `menuButton` is also the grade's numeric value, as the tag is later cast to
    // `GuildGrade`; reordering the rows would send the wrong grade.
    const auto& [button, cover] = menuButton[grade];
    sGuildEditUI& entry = grades_[static_cast<std::size_t>(grade)];
    entry.button = addBtnFunc(button, &GameGuildGradeEditPopup::onEdit);
    if (entry.button) entry.button->setTag(grade);
    entry.cover = get(cover);
  }
  return true;
}

void GameGuildGradeEditPopup::setVisible(bool visible) {
  TouchInit(visible);
  GamePopup::setVisible(visible);
}

void GameGuildGradeEditPopup::setGuildGradeUI(GuildGrade viewer, const Guild_Member& member) {
  member_ = member.nUid;
  // Cover and touch change together, so a covered button cannot be pressed.
  const auto open = [this](std::size_t grade, bool isOpen) {
    sGuildEditUI& entry = grades_[grade];
    setShown(entry.cover, !isOpen);
    if (entry.button) entry.button->setTouchEnabled(isOpen);
  };
  for (int grade = 0; grade < kGrades; ++grade) {
    const auto shown = static_cast<GuildGrade>(grade);
    // For a viewer of grade 3 and a member of grade 0, this opens 1 and 2 and closes 0 and 3.
    open(static_cast<std::size_t>(grade), shown != viewer && shown != member.nGrade);
  }
  // Has to follow the loop, which closes the master's button when the viewer is the master.
  if (member.nGrade == GuildGrade::SubMaster) open(static_cast<std::size_t>(GuildGrade::Master), true);
}

bool GameGuildGradeEditPopup::isOpen(GuildGrade grade) const {
  // The grade indexes the array unchecked, so it must be one of the four. A button missing from
  // the layout counts as closed.
  const auto* button = grades_[static_cast<std::size_t>(grade)].button;
  return button && button->isTouchEnabled();
}

void GameGuildGradeEditPopup::onEdit(engine::Widget* button) {
  auto& community = *NNetworkCommunity::getInstancePtr();
  // Without a button the grade is -1, which fails the range check, so the popup just closes.
  const int grade = button ? button->tag() : -1;
  // A member who has left or been deported meanwhile is no one to change.
  if (community.GetGuildMemberInfo(member_) && grade >= 0 && grade < kGrades) {
    // The master's role is handed over with a request of its own, not set as a grade.
    if (static_cast<GuildGrade>(grade) == GuildGrade::Master) {
      community.Guild_Delegate_Send(member_);
    } else {
      community.Guild_Grade_Manage_Send(static_cast<GuildGrade>(grade), member_);
    }
  }
  // Runs whether or not a request was sent, and does not wait for a reply.
  onClose();
}

void GameGuildGradeEditPopup::onClose() {
  if (BaseLayer* layer = ownerLayer()) layer->BackClinkUI();
}
