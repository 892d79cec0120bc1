/*
 * Lets a member put materials toward a guild skill. `init` binds the rows, and `setGuildSkillUID`
 * must then name the skill and hand each needed material to the next free row. `onDonation`
 * collects the rows' amounts by material, sends them for that skill and closes the popup.
 */
#include "guild/entry/game_guild_donation_popup.h"

#include <fmt/format.h>
#include <algorithm>
#include <numeric>

#include "data/normal_data_mgr.h"
#include "data/records/guild.h"
#include "net/requests/guild/network_community.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "ui/framework/layer/base_layer.h"

namespace {

/// Null when the skill has no job.
const GuildSkillInfoEvent* skillJob(int skill) {
  for (const GuildSkillInfoEvent* job : GlobalGameEventMgr::getInstancePtr()->guildSkills) {
    if (job->skillId == skill) return job;
  }
  return nullptr;
}

}  // namespace

bool GameGuildDonationPopup::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Popup/Lobby_popup/Guild/Guild_skill_popup.csb");
  addBtnFunc("button_donation", &GameGuildDonationPopup::onDonation);
  for (int n = 1; n <= kRows; ++n) {
    auto& row = rows_[static_cast<std::size_t>(n - 1)];
    row = std::make_unique<GuildDonationSlider>();
    row->bind(*this, get(fmt::format("bg_material_{}", n)));
  }
  addBtnClosePopup("button_exit");
  return true;
}

void GameGuildDonationPopup::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  TouchInit(visible);
}

void GameGuildDonationPopup::setGuildSkillUID(int skill) {
  skill_ = skill;
  // Clearing first keeps an earlier skill's materials out of the donation, also when the early
  // return below leaves the rows unfilled.
  for (auto& row : rows_) row->clear();
  const GuildSkillInfoEvent* job = skillJob(skill);
  const DataGuildSkillLv* level = job ? gameTables().GetGuildSkillLvData(skill, job->level) : nullptr;
  if (!level) return;
  std::size_t next = 0;
  // `material` walks the level's columns and `next` the rows: if column 0 is not needed, material
  // 1 lands in row 0. The loop ends when the rows run out.
  for (int material = 0; material < std::ssize(level->materials) && next < rows_.size(); ++material) {
    const int required = level->materials[static_cast<std::size_t>(material)];
    if (required == DataGuildSkillLv::kNotNeeded) continue;
    const int missing = required - job->materials[static_cast<std::size_t>(material)];
    const int64_t held = ItemManager::getInstancePtr()->GetGuildSkillMaterial(material);
    // With 50 required and 20 given, 30 are missing: a player holding 12 may give 12, one holding
    // 80 may give 30. Taking the minimum in 64 bits keeps a large holding from overflowing the
    // cast. A material already complete still gets a row, with a maximum of 0.
    const int maximum = missing <= 0 ? 0 : static_cast<int>(std::min<int64_t>(held, missing));
    rows_[next++]->SetSliderBar(material, std::max(maximum, 0));
  }
}

GameGuildDonationPopup::Materials GameGuildDonationPopup::chosenMaterials() const {
  Materials amounts{};
  for (const auto& row : rows_) {
    // A cleared row has material -1 and is passed over, so materials without a row stay 0.
    if (row->material() >= 0 && row->material() < std::ssize(amounts))
      amounts[static_cast<std::size_t>(row->material())] = row->value();
  }
  return amounts;
}

void GameGuildDonationPopup::onDonation() {
  const Materials amounts = chosenMaterials();
  // An empty choice sends nothing, yet the popup still closes.
  if (std::accumulate(amounts.begin(), amounts.end(), 0) > 0)
    NNetworkCommunity::getInstancePtr()->Guild_Material_Contribute_Send(skill_, amounts);
  if (BaseLayer* layer = ownerLayer()) layer->BackClinkUI();
}
