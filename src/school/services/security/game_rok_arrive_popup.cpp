/*
 * Fills the nodes that the alert popups have in common, from one arrival record and the player's
 * own data. A derived popup loads its layout through initWith and then picks the setters that suit
 * it in its SetUI, which SetArriveData calls. The setters keep nothing between calls, so showing
 * another arrival means running them again.
 */
#include "school/services/security/game_rok_arrive_popup.h"

#include <fmt/format.h>

#include "cards/widgets/square/game_square_char_card.h"
#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "engine/core/clock.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "net/requests/guild/network_community.h"
#include "player/school/lobby_npc_manager.h"
#include "world/map/model/arrive_list_mgr.h"
#include "world/map/model/world_records.h"

namespace {

// An empty name gives an empty string rather than a bare pair of brackets; "ABC" becomes "[ABC]".
std::string bracketed(const std::string& guild) {
  return guild.empty() ? std::string{} : "[" + guild + "]";
}

}  // namespace

bool GameRokArrivePopup::initWith(std::string_view layout) {
  if (!InsideBgPopup::init()) return false;
  addCSS(layout);
  addBtnClosePopup("button_exit");
  return true;
}

void GameRokArrivePopup::SetRepresent(DataId character, std::string_view holderName) {
  if (engine::Node* holder = get(holderName)) setRepresent(holder, static_cast<int>(character), false);
}

void GameRokArrivePopup::SetMyInfo(std::string_view nameText) {
  const CAvataData& school = ownAvata();
  const Guild_Info& guild = NNetworkCommunity::getInstancePtr()->guildInfo();
  // The uid decides whether there is a guild: with uid 0 the label is cleared, whatever name the
  // record still holds.
  const std::string guildName = guild.nGuildUid != 0 ? bracketed(guild.strGuildName) : std::string{};
  SetRepresent(school.characterId, "node_my_char_img");
  setText(nameText, school.name);
  setText("text_my_guild_name", guildName);
  setTextPos("text_my_pos", school.tile, true);
}

void GameRokArrivePopup::SetLevelNode() {
  const auto* keeper = gameTables().probe<NpcData>(static_cast<int>(SchoolNpc::Security));
  // Without a table record the maximum is 0, so the loop does not run and the markers stay as the
  // layout has them.
  const int maximum = keeper ? keeper->npcMaxLevel : 0;
  const int level = LobbyNpcManager::getInstancePtr()->npcLevel(SchoolNpc::Security);
  for (int step = 1; step <= maximum; ++step) {
    engine::Node* lit = findByName(fmt::format("node_lv{}", step));
    engine::Node* dark = findByName(fmt::format("node_lv{}_not", step));
    // The markers work in pairs, so a step that lacks either node is left alone. At level 3, steps
    // 1 to 3 show the lit node and step 4 the dark one; a negative level leaves them dark.
    if (!lit || !dark) continue;
    lit->setVisible(step <= level);
    dark->setVisible(step > level);
  }
}

void GameRokArrivePopup::SetEnemy(const WorldArriveData& arrival) {
  SetRepresent(arrival.representChar, "node_enemy_char_img");
  setText("text_enemy_player_name", arrival.name);
  setText("text_enemy_guild_name", bracketed(arrival.guildName));
  setTextPos("text_enemy_pos", arrival.tile, true);
}

void GameRokArrivePopup::SetProgress(const WorldArriveData& arrival) {
  // The text and the bar start from the same remaining seconds, so they agree. With an arrival at
  // 1000, a clock at 940 and a total of 300, both get 60, and the bar also gets the 300.
  const int64_t remaining = arrival.arrivalTime - engine::Clock::instance().now();
  RemainTimeAction(get<engine::Text>("num_time"), remaining);
  RemainTimeProgress(get<engine::LoadingBar>("progress_time"), remaining, arrival.totalSeconds);
}

void GameRokArrivePopup::SetCharCard(const WorldArriveData& arrival) {
  for (int slot = 0; slot < kCardSlots; ++slot) {
    engine::Node* holder = get(fmt::format("char_slot_{}", slot + 1));
    if (!holder) continue;
    // Clearing comes before the size check so that slots beyond the list lose the cards of an
    // earlier arrival. With three cards, char_slot_4 and char_slot_5 end up empty.
    holder->removeAllChildren();
    if (slot >= std::ssize(arrival.cards)) continue;
    const WorldArriveData::Card& card = arrival.cards[static_cast<std::size_t>(slot)];
    auto* square = addUI<GameSquareCharCard>(holder);
    if (!square) continue;
    square->setFriendly(true);
    square->setCharType(card.dataId);
    square->SetGrade(card.grade);
    square->SetLevel(card.level);
    square->SetReinforce(card.reinforce);
  }
}

void GameRokArrivePopup::SetSoldiers(const WorldArriveData& arrival) {
  setTextMoney("num_soldier_all", arrival.soldiers);
  for (int kind = 0; kind < 3; ++kind)
    setTextMoney(fmt::format("num_attribute_{}", kind + 1), arrival.soldierAttributes[static_cast<std::size_t>(kind)]);
}
