/*
 * Fills one row of the skill list and sends what its button asks for. SetData looks up the skill's
 * job and the table row for its level, and MakeButtonState turns these and the player's grade into
 * state_. That state then decides the button, the black layer and which of the two part nodes
 * shows, so it must be set before SetTimeState runs. The click handlers test the same state again
 * through covered().
 */
#include "guild/skills/game_guild_skill_cell.h"

#include "guild/entry/game_guild_donation_popup.h"

#include <fmt/format.h>
#include <array>

#include "common/util/calendar.h"
#include "common/util/numbers.h"
#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/guild.h"
#include "data/string_table.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "net/requests/guild/network_community.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "registry/result_code.h"
#include "ui/framework/layer/base_layer.h"

namespace {

// Indexed by ButtonState modulo 3, so the order must follow Donate, LevelUp, Complete.
constexpr std::array<const char*, 3> kButtons = {"button_donation", "button_levelup", "button_complete"};
// Indexed by material kind, in the same order as the materials of a skill row.
constexpr std::array<const char*, 5> kMaterialIcons = {
    "ui_icon_guildgoods_mon.png", "ui_icon_guildgoods_tue.png", "ui_icon_guildgoods_wed.png",
    "ui_icon_guildgoods_thu.png", "ui_icon_guildgoods_fri.png",
};

// Null when the skill has no job yet, which the callers treat as a locked skill at level 0.
GuildSkillInfoEvent* jobOf(int skillId) {
  return GlobalGameEventMgr::getInstancePtr()->guildSkills.find(&GuildSkillInfoEvent::skillId, skillId);
}

const DataGuildSkillLv* rowOf(int skillId, const GuildSkillInfoEvent* job) {
  return gameTables().GetGuildSkillLvData(skillId, job ? job->level : 0);
}

// False as well when the player has no member record.
bool playerIsMaster() {
  const Guild_Member* me = NNetworkCommunity::getInstancePtr()->GetMyGuildMemberInfo();
  return me && me->nGrade == GuildGrade::Master;
}

int guildLevel() {
  return NNetworkCommunity::getInstancePtr()->guildInfo().nLevel;
}

std::string withLevel(std::string_view key, int level) {
  std::string text = localText(key);
  StrReplace_SNumber({std::to_string(level)}, text);
  return text;
}

}  // namespace

bool GameGuildSkillCell::init() {
  addCSS("ui/Popup/Lobby_popup/Guild/Guild_skill_list.csb");
  addBtnFunc(kButtons[Donate], &GameGuildSkillCell::onDonation);
  addBtnFunc(kButtons[LevelUp], &GameGuildSkillCell::onLevelUp);
  addBtnFunc(kButtons[Complete], &GameGuildSkillCell::onComplete);
  // All three start hidden, so a row shows none of them until SetData has chosen.
  for (const char* part : {"node_normal", "node_levelup", "node_skill_lock"}) setNodeVisible(part, false);
  return true;
}

bool GameGuildSkillCell::IsShown(int skillId) {
  return rowOf(skillId, jobOf(skillId)) != nullptr;
}

// State and grade come in as arguments, so the choice depends on nothing else in the cell.
int GameGuildSkillCell::MakeButtonState(JobState state, const GuildSkillInfoEvent& job, const DataGuildSkillLv& row,
                                        bool master) {
  switch (state) {
    case JobState::Idle: {
      // One short material is enough for Donate. With needs of 100 and 50, gifts of 100 and 30
      // give Donate; at 100 and 50 the master gets LevelUp, and others get DonateCovered, which is
      // 3 and so shows button 0 under the black layer.
      for (size_t kind = 0; kind < row.materials.size(); ++kind) {
        const int need = row.materials[kind];
        if (need != DataGuildSkillLv::kNotNeeded && job.materials[kind] < need) return Donate;
      }
      return master ? LevelUp : DonateCovered;
    }
    case JobState::Running: return Running;
    case JobState::Finished: return master ? Complete : CompleteCovered;
    default: return Donate;
  }
}

void GameGuildSkillCell::SetData(int skillId) {
  skillId_ = skillId;
  const GuildSkillInfoEvent* job = jobOf(skillId);
  const DataGuildSkillLv* row = rowOf(skillId, job);
  if (!row) return;
  // Stored before the setters, since SetNeedLevel and SetSkillOpen read it for their texts.
  needLevel_ = row->needGuildLevel;
  SetSkillLv(row->level);
  SetSkillName(*row);
  SetSkillInfo(*row);
  SetSkillIcon(*row);
  // Without a job the skill is locked: amounts given read 0, and the open condition takes the
  // place of the guild level alert.
  if (!job) {
    SetMaterial(*row, nullptr);
    SetButtonState(Donate, true);
    SetTimeState();
    setNodeVisible("text_alert", false);
    SetSkillOpen(false);
    return;
  }
  // The buttons are left to the loop below, which also knows whether the skill is at its highest
  // level.
  SetButtonState(MakeButtonState(job->state, *job, *row, playerIsMaster()), false);
  SetNeedLevel();
  // No row for the next level means there is nothing left to raise, so all three buttons are
  // hidden.
  const bool highest = gameTables().GetGuildSkillLvData(skillId, row->level + 1) == nullptr;
  for (int button = 0; button < std::ssize(kButtons); ++button) showButton(button, !highest && button == state_ % 3);
  SetTimeState();
  SetProgress(*job);
  SetMaterial(*row, job);
  SetSkillOpen(true);
}

void GameGuildSkillCell::SetSkillLv(int level) {
  setLevel("text_skill_level", level);
}

void GameGuildSkillCell::SetSkillName(const DataGuildSkillLv& row) {
  setText("text_skill_name", row.name);
}

void GameGuildSkillCell::SetSkillInfo(const DataGuildSkillLv& row) {
  setText("text_skill_info", row.info);
}

void GameGuildSkillCell::SetSkillIcon(const DataGuildSkillLv& row) {
  setAddNodeSpriteFrame(row.icon, get("node_skill_icon"));
}

void GameGuildSkillCell::showButton(int which, bool shown) {
  setNodeVisible(kButtons[which], shown);
}

void GameGuildSkillCell::SetButtonState(int state, bool setButtons) {
  state_ = state;
  if (setButtons) {
    // Running is 4, and 4 % 3 = 1 picks the level-up button; CompleteCovered is 5 and picks the
    // complete button.
    for (int button = 0; button < std::ssize(kButtons); ++button) showButton(button, button == state_ % 3);
  }
  setNodeVisible("black_layer", covered());
}

void GameGuildSkillCell::SetTimeState() {
  // A job that is running or finished shows the level-up part, for master and members alike.
  const bool levelUpPart = state_ == Complete || state_ == Running || state_ == CompleteCovered;
  setNodeVisible("node_levelup", levelUpPart);
  setNodeVisible("node_normal", !levelUpPart);
}

void GameGuildSkillCell::SetNeedLevel() {
  const bool reached = guildLevel() >= needLevel_;
  // The text is set only while it will show; a guild exactly at the needed level counts as having
  // reached it.
  if (!reached) setText("text_alert", withLevel("STRING_NEED_GUILD_LEVEL", needLevel_));
  setNodeVisible("text_alert", !reached);
}

void GameGuildSkillCell::SetProgress(const GuildSkillInfoEvent& job) {
  auto* time = get<engine::Text>("num");
  auto* bar = get<engine::LoadingBar>("progressbar");
  if (job.state == JobState::Running) {
    // Held at 0 once the end time has passed but the job's state still says Running.
    const int64_t remaining = std::max<int64_t>(job.endTime - getClock(), 0);
    RemainTimeAction(time, remaining);
    RemainTimeProgress(bar, remaining, job.period);
    return;
  }
  // Other states get zero time too, as a reused row may have been counting for another skill.
  RemainTimeAction(time, 0);
  RemainTimeProgress(bar, 0, job.period);
}

void GameGuildSkillCell::SetMaterial(const DataGuildSkillLv& row, const GuildSkillInfoEvent* job) {
  int slot = 0;
  // Slots fill from the left while icons follow the kind: a level that needs kinds 0 and 3 uses
  // slots 1 and 2 with the first and fourth icons, and slot 3 is hidden below.
  for (size_t kind = 0; kind < row.materials.size() && slot < kMaterialSlots; ++kind) {
    const int need = row.materials[kind];
    if (need == DataGuildSkillLv::kNotNeeded) continue;
    ++slot;
    const int given = job ? job->materials[kind] : 0;
    const std::string amount = fmt::format("{}/{}", commify(given), commify(need));
    setText(fmt::format("num_material_{}", slot), amount)->setVisible(true);
    setSpriteFrameName(fmt::format("icon_material_{}", slot), kMaterialIcons[kind])->setVisible(true);
  }
  // Slots that this level does not use would show another skill's amounts.
  for (++slot; slot <= kMaterialSlots; ++slot) {
    setNodeVisible(fmt::format("num_material_{}", slot), false);
    setNodeVisible(fmt::format("icon_material_{}", slot), false);
  }
}

void GameGuildSkillCell::SetSkillOpen(bool open) {
  if (!open) setText("text_open_condition", withLevel("STRING_OPEN_GUILD_LEVEL", needLevel_));
  setNodeVisible("node_skill_lock", !open);
}

void GameGuildSkillCell::onDonation() {
  if (covered()) return;
  BaseLayer* layer = ownerLayer();
  auto* donation = layer ? layer->open<GameGuildDonationPopup>(PopupId::GuildDonation) : nullptr;
  // The popup learns its skill only after it has opened, so nothing is set when there is no layer
  // or it did not open.
  if (donation) donation->setGuildSkillUID(skillId_);
}

void GameGuildSkillCell::onLevelUp() {
  if (covered()) return;
  // MakeButtonState does not look at the guild's level, so an uncovered button can still be
  // refused here, with a message and without a request.
  if (needLevel_ > guildLevel()) {
    LayerEventMgr::RunErrorMsg(ResultCode::CanNotGuildSkillToLvUp);
    return;
  }
  NNetworkCommunity::getInstancePtr()->Guild_Skill_LvUp_Start_Send(skillId_);
}

void GameGuildSkillCell::onComplete() {
  if (covered()) return;
  NNetworkCommunity::getInstancePtr()->Guild_Skill_LvUp_Complete_Send(skillId_);
}
