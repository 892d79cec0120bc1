#pragma once

#include "guild/model/guild_level_up.h"
#include "registry/popup_id.h"
#include "ui/framework/base/game_ui.h"

namespace engine {
class Button;
class ListView;
class LoadingBar;
class Text;
}  // namespace engine
struct Guild_Info;
struct Guild_Member;

/// The guild's main page, for a member: the emblem, name, level, power, experience and notice; the level-up and the
/// donations; the member list; and the ways to the guild's other screens. It is refilled each time it is shown.
class GameGuildBasePopup : public CGameUI {
 public:
  /// What the side-page buttons open over the page, in place of the member list.
  enum class SidePage { None = 0, Rewards = 1, Skills = 2, Help = 3 };

  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;

  void SetGuildInfo();
  /// The experience and the level-up's state again, after a donation.
  void refreshGrowth();
  [[nodiscard]] GuildLevelUpState levelUpState() const { return state_; }
  [[nodiscard]] SidePage sidePage() const { return sidePage_; }

 private:
  void SetMyMemberInfo();
  [[nodiscard]] GuildLevelUpState getDonateState() const;
  void SetDonationUI();
  void SetGuildIcon();
  void SetGuildName();
  void SetGuildAbility();
  void SetGuildExpGuage();
  void SetLevelUpTime();
  void SetGuildNotice();
  void SetListMode();
  void setGuildManagerUI();
  void setGuildAlarm();

  void onMember();
  void onManagement();
  void onLeaveGuild();
  void onLevelUp();
  void onLevelUpComplete();
  void onGive();
  void onSidePage(SidePage page);
  void onSchoolScreen(PopupId screen);
  void onWorldMap();
  void onRank();

  engine::Text* name_ = nullptr;
  engine::Text* ability_ = nullptr;
  engine::Text* level_ = nullptr;
  engine::Text* exp_ = nullptr;
  engine::Text* expPercent_ = nullptr;
  engine::Text* levelUpTime_ = nullptr;
  engine::LoadingBar* expBar_ = nullptr;
  engine::LoadingBar* levelUpBar_ = nullptr;
  engine::ListView* notice_ = nullptr;
  engine::Node* emblem_ = nullptr;
  engine::Button* management_ = nullptr;
  engine::Button* exit_ = nullptr;
  engine::Button* levelUp_ = nullptr;
  engine::Button* levelUpComplete_ = nullptr;
  engine::Button* give_ = nullptr;
  engine::Button* reward_ = nullptr;
  engine::Button* gathering_ = nullptr;
  engine::Node* levelUpCover_ = nullptr;
  CGameUI* memberPage_ = nullptr;

  Guild_Info* guild_ = nullptr;
  /// Found again at every fill, since a reload of the guild replaces the records.
  Guild_Member* me_ = nullptr;
  SidePage sidePage_ = SidePage::None;
  GuildLevelUpState state_ = GuildLevelUpState::Collecting;
};
