// Those who walk about the school: the player and the visitors from the guild.

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "data/string_table.h"
#include "engine/core/random.h"
#include "lobby/school/game_lobby_school.h"
#include "lobby/school/lobby_controller.h"
#include "net/connection/net_user_info.h"
#include "net/requests/guild/guild_info.h"
#include "net/requests/guild/network_community.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;

namespace {

constexpr uint32_t kDefaultCharacter = 10101;
// Slots are counted with the empty ones, so a card in the fifth slot is not found even if the
// first four are empty.
constexpr size_t kDeckSlotsSearched = 4;
constexpr Vec2 kPlayerStart{0, -100};
constexpr Color kPlayerColor{0, 255, 0};
constexpr Color kVisitorColor{153, 204, 255};

/// A walker stops this far to the left of a member of the staff, and this much nearer the middle of the screen.
constexpr Vec2 kApproachGap{80, 50};

// Wandering rolls 0 to 1000. Up to the second number, the visitor shows off in place of walking.
constexpr int kHighestRoll = 1000;
// Rolls 0 to 199 are 200 of the 1001 possible, so about one turn in five is spent showing off.
constexpr int kHighestShowRoll = 199;

// Tries the main card, then the first filled slot of the stage deck, then a fixed character, so
// there is an id to draw even for a player with neither.
uint32_t playerCharacter() {
  const GameInventory& cards = ItemManager::getInstancePtr()->inventory();
  if (const GameItem* leader = cards.FindCharSvIndex(userInfo().mainCardId)) return leader->dataId();
  for (const GameItem* card : cards.deck(eDeckSettingType::Stage) | std::views::take(kDeckSlotsSearched)) {
    if (card) return card->dataId();
  }
  return kDefaultCharacter;
}

std::string gradeText(GuildGrade grade) {
  switch (grade) {
    case GuildGrade::Member: return localText("STRING_GUILD_GRADE_NORMAL_MAMBER");
    case GuildGrade::HighMember: return localText("STRING_GUILD_GRADE_HIGH_MEMBER");
    case GuildGrade::SubMaster: return localText("STRING_GUILD_GRADE_SUB_MASTER");
    case GuildGrade::Master: return localText("STRING_GUILD_GRADE_MASTER");
  }
  // Reached by a value that is none of the four grades; the name bar then has an empty second line
  // of information.
  return {};
}

/// Somewhere in the yard, on the way from the station.
Vec2 arrivalPoint(float stationX) {
  // Counted from the station, while the height is not: a station at 2000 gives an x from 750 to
  // 1600.
  const int x = Random::instance().integer(-1250, -400);
  const int y = Random::instance().integer(-250, -100);
  return {stationX + static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

// Shared by the staff and the walkers. The figure is not yet in the lobby or in any list of the
// school; placeNpc and addWalker see to that. Null means that it could not be created.
Character* GameLobbySchool::createFigure(uint32_t characterId, Vec2 position) const {
  Character* figure = CharacterManager::getInstancePtr()->CreateLobbyCharacter(lobby().gameMode(), characterId, 1);
  if (!figure) return nullptr;
  figure->setScale(m_fLobbyScale);
  figure->setPosition(position);
  return figure;
}

Character* GameLobbySchool::addWalker(uint32_t characterId, Vec2 position) {
  Character* walker = createFigure(characterId, position);
  if (!walker) return nullptr;
  walker->ai().SetSchoolAi();
  walker->ai().attacking = false;
  walker->ai().CmdIdle(true);
  lobby().AddHero(walker);
  // Reloading the player or the visitors leaves entries whose figures are gone. Clearing them
  // before each addition keeps the list from growing with every reload.
  std::erase_if(m_vecLobbyChars, [](const Character* listed) { return !listed; });
  m_vecLobbyChars.emplace_back(walker);
  return walker;
}

void GameLobbySchool::sendTo(Character* walker, SchoolNpc npc) const {
  const Character* goal = staff(npc);
  // Callers pass the player unchecked, so a missing walker or goal simply means no walk.
  if (!walker || !goal) return;
  const auto [x, y] = goal->position();
  // Stops beside the goal, not on it. A goal at (500, 120) gives (420, 70), and one at (500, -200)
  // gives (420, -150). A height of exactly 0 counts as the lower half and gives 50.
  walker->ai().SetMovepos({x - kApproachGap.x, y > 0 ? y - kApproachGap.y : y + kApproachGap.y});
}

// The player

Character* GameLobbySchool::player() const {
  return m_pPlayer;
}

void GameLobbySchool::LoadPlayer() {
  // Read before the old figure is erased, so that a change of character leaves the player standing
  // in the same spot.
  const Vec2 position = m_pPlayer ? m_pPlayer->position() : kPlayerStart;
  if (m_pPlayer) CharacterManager::getInstancePtr()->EraseLobbyCharacter(m_pPlayer->instanceId());

  m_pPlayer = addWalker(playerCharacter(), position);
  if (!m_pPlayer) return;
  LobbyController& controller = *m_pPlayer->lobby();
  // Given to the player alone, so a visitor's arrival reports to nobody. It is bound to this
  // object, which must therefore outlive the figure or the callback.
  controller.m_fnMoveEnd = std::bind_front(&GameLobbySchool::LobbyMoveEnd, this);
  controller.SetNameBar(userInfo().level, userInfo().nickname, {}, kPlayerColor);
}

void GameLobbySchool::ChangePlayerInfo() {
  // Rewrites the texts of the existing bar, without building a new one or touching the figure.
  if (m_pPlayer) m_pPlayer->lobby()->SetNameBarRe(userInfo().level, userInfo().nickname, {}, kPlayerColor);
}

void GameLobbySchool::LobbyMoveEnd(const Character& walker) {
  // Does nothing unless GotoNpcNextPopup left someone waiting, so ordinary walks end quietly.
  if (!m_nNextPopupNpc || &walker != player()) return;
  onShowNpcUI(*m_nNextPopupNpc, true);
  // Cleared after use, or every later arrival would open the same screen again.
  m_nNextPopupNpc.reset();
}

// Visitors

void GameLobbySchool::LoadGuildMember() {
  // Comes before the guild is checked, so a reload makes no duplicates and a player without a
  // guild loses the old visitors.
  RemoveGuildMember();
  const Guild_Info& guild = NNetworkCommunity::getInstancePtr()->guildInfo();
  if (guild.nGuildUid == 0) return;

  const Character* station = staff(SchoolNpc::Station);
  // Without a station the visitors are spread from the school's own origin.
  const float stationX = station ? station->position().x : schoolX();
  for (const Guild_Member& member : guild.listMember) {
    // The player walks the school already, and a member newly joined counts as an ordinary member.
    const bool self = member.nUid == userInfo().userId || member.strNickName == userInfo().nickname;
    // Leaves those of higher grade than Member, so the yard does not fill with the whole guild.
    if (self || member.nGrade == GuildGrade::Member) continue;
    Character* visitor = addWalker(member.nRepresentChar, arrivalPoint(stationX));
    if (!visitor) continue;
    visitor->lobby()->SetNameBar(member.nLevel, member.strNickName, gradeText(member.nGrade), kVisitorColor);
    m_vecGuildMembers.emplace_back(visitor);
  }
}

void GameLobbySchool::RemoveGuildMember() {
  // The list is emptied before the first figure is removed, so nothing that runs during a removal
  // can find a half-cleared list. Entries may be null if their figure has already gone.
  for (const Character* visitor : std::exchange(m_vecGuildMembers, {})) {
    if (visitor) CharacterManager::getInstancePtr()->RemoveCharacter(visitor->instanceId());
  }
}

void GameLobbySchool::GuildMemberMove() {
  const size_t count = m_vecGuildMembers.size();
  if (count == 0) return;
  Random& random = Random::instance();
  // A single visitor needs no roll. Otherwise the remainder picks one: with 3 visitors, a roll of
  // 500 gives index 2.
  Character* visitor = m_vecGuildMembers[count == 1 ? 0 : random.integer(0, kHighestRoll) % count];

  // One roll settles both the goal and the action. If the staff numbered ten, 457 would mean a
  // walk to number 7, and 57 would mean showing off.
  const int roll = random.integer(0, kHighestRoll);
  const auto npc = toEnum<SchoolNpc>(roll % kSchoolNpcCount);
  // Comes before the choice of action, so a roll that lands on a hidden or absent member ends the
  // turn even if the visitor would only have shown off.
  if (!visitor || !staff(npc) || !staff(npc)->isVisible()) return;
  if (roll > kHighestShowRoll) {
    sendTo(visitor, npc);
  } else {
    visitor->ai().LobbyAction();
  }
}
