/*
 * Builds a panel of shortcut buttons that folds behind a toggle. init collects the panel's slots
 * by group, Start then reads the rows from JSON and pairs them with those slots, and each fold or
 * unfold refreshes the badges. The icon path is shared static state that must be loaded before the
 * buttons are filled.
 */
#include "lobby/hud/game_lobby_hud_event_ui.h"

#include "data/json_file.h"
#include "engine/widgets/button.h"

using namespace engine;

namespace {

constexpr std::array kGroupKeys{"Attend", "Package", "Event"};
constexpr std::size_t kSlotsPerGroup = 4;

}  // namespace

bool GameLobbyHudEventUI::init() {
  addCSS("ui/Public/HUD/hud_button_event.csb");
  toggle_ = addBtnFunc("button_event", [this] { EventShow(!expanded_); });
  EventShow(false);

  Node* panel = get("node_on");
  // Slots are numbered from 1 across the groups: index 5 is node_6, the second slot of group 1.
  // The first missing number ends the search.
  for (std::size_t index = 0; index < groups_.size() * kSlotsPerGroup; ++index) {
    Node* slot = panel->findByName(fmt::format("node_{}", index + 1));
    if (!slot) break;
    groups_[index / kSlotsPerGroup].slots.push_back(slot);
  }
  return true;
}

void GameLobbyHudEventUI::Start() {
  LoadJson();
  CreteEventBtn();
}

void GameLobbyHudEventUI::LoadJson() {
  Json::Value json;
  if (!NJsonParse(json, "jsondata/UIDATA/EventButtonUI.json")) return;
  const Reply file{json};
  g_strPath = file["Directory"].as<std::string>();
  for (std::size_t group = 0; group < groups_.size(); ++group) {
    LoadButtonInfo(file[kGroupKeys[group]], groups_[group].rows);
  }
}

void GameLobbyHudEventUI::LoadButtonInfo(Reply array, std::vector<sEventBtnInfo>& rows) {
  rows.clear();
  for (const Reply row : array) rows.emplace_back().Passing(row);
}

void GameLobbyHudEventUI::CreteEventBtn() {
  for (const auto& [slots, rows] : groups_) {
    // Rows beyond the slots found get no button.
    for (std::size_t index = 0; index < std::min(rows.size(), slots.size()); ++index) {
      buttons_.push_back(addUI<GameLobbyHudEventBtn>(slots[index]));
      buttons_.back()->SetInfo(rows[index]);
    }
  }
}

void GameLobbyHudEventUI::EventShow(bool expanded) {
  expanded_ = expanded;
  AlarmCheck();
  setNodeVisible("node_on", expanded);
  setNodeVisible("node_off", !expanded);
  setNodeVisible("node_red_dot", !expanded);
}

void GameLobbyHudEventUI::AlarmCheck() {
  bool rewardWaits = false;
  // The |= does not short-circuit, so each button updates its own badge even after another has
  // reported a reward.
  for (GameLobbyHudEventBtn* button : buttons_) rewardWaits |= button->IsAlarm();
  AddAlarmSpine(get("node_red_dot"), {}, rewardWaits);
}

bool GameLobbyHudEventUI::isOnToggle(Vec2 world) const {
  return IsNodeContainsPoint(toggle_, world);
}
