/*
 * Rebuilds a finished battle from the current mail report and spreads its result over time.
 * `LoadFormation` empties the shared state, then turns the report into card slots, soldier totals
 * and the drops and length of the first bout. `CreateBattlePlayer` makes fighters of the slots and
 * notes who is to be injured, which `SetInjuryPlayer` needs before it can draw times. A mass
 * battle goes on through `on30vs30BattleStart`, which feeds the strength left from one bout into
 * the next.
 */
#include "battle/flow/replay/battle_mode_manager.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/events/spawn_events.h"
#include "battle/flow/game_mode.h"
#include "battle/flow/model/lua_mgr.h"
#include "common/game_static.h"
#include "data/json_file.h"
#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "engine/core/random.h"
#include "mail/model/game_post_manager.h"
#include "mail/model/post_detail.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/quests/achieve_quest_mgr.h"

using engine::Random;
using engine::Vec2;

namespace {

constexpr std::string_view kFormationFile = "stagedata/AddMode/Formation.json";

constexpr float kSingleBattleLength = 25;
constexpr float kBoutLength = 15;
constexpr float kLeastPlayTime = 3;
constexpr float kFullGauge = 100;
/// How much of the damage shows in the drop of the HP gauge.
constexpr float kHpDropShare = 0.7f;

// The outcomes in which the last injured fighter of a side stands until the very end.
constexpr int kDefenderWipedOut = 1;
constexpr int kAttackerWipedOut = 3;

std::shared_ptr<const PostDetail> currentReport() {
  return GamePostManager::getInstancePtr()->cachedDetail(GamePostManager::kCurrentPost);
}

// Either kind of battle mail means an own attack when its result is 0. No mail, or mail of another
// kind, gives false.
bool isOwnAttack() {
  const auto post = GamePostManager::getInstancePtr()->getPostInfo(GamePostManager::kCurrentPost);
  if (const auto* battle = dynamic_cast<const PostWith<sPostBattleInfo>*>(post.get())) return battle->body.result == 0;
  const auto* schoolBattle = dynamic_cast<const PostInfoSchoolBattle*>(post.get());
  return schoolBattle && schoolBattle->body.result == 0;
}

NLuaMgr::AttributeCounts countAttributes(const sPostBattleLineDeck& line) {
  NLuaMgr::AttributeCounts counts{};
  for (const sPostBattleDeck& card : line.deck) {
    // An attribute outside the table is left out, as counting it would write past the array.
    if (toIndex(card.attribute) < counts.size()) ++counts[toIndex(card.attribute)];
  }
  return counts;
}

/// A stand-in is no gain, so no quest counts it.
GameItem* createStandIn(const sPostBattleDeck& card) {
  NAchieveQuestMgr& quests = *NAchieveQuestMgr::getInstancePtr();
  const bool wasPaused = quests.isPaused(QuestType::CharacterGain);
  quests.setPaused(QuestType::CharacterGain, true);
  GameItem* standIn = ItemManager::getInstancePtr()->CreateItem(card.charType, card.grade, card.level, false);
  // Puts back the earlier state instead of simply resuming, so a pause that was already in force
  // survives.
  quests.setPaused(QuestType::CharacterGain, wasPaused);
  return standIn;
}

// A soldier without a table row is taken to be a character id already.
DataId characterOfSoldier(DataId soldier) {
  const auto* row = gameTables().probe<DataSolder>(soldier);
  return row ? row->characterId() : soldier;
}

// Fighters are kept as ids and looked up on use, so one that has left the field is skipped.
void sendIn(const std::vector<InstanceId>& fighters) {
  for (const InstanceId id : fighters) {
    if (Character* fighter = CharacterManager::getInstancePtr()->GetCharacter(id)) fighter->ai().SetBattleStartAI();
  }
}

/// How many of a side's injured soldiers fall in a bout, by which of its later rows have fighters.
float soldierShare(int bout, bool hasSecondRow, bool hasThirdRow) {
  constexpr std::array kFirstBoutShares{1.0f, 0.7f, 0.4f};
  // The two flags add up to the index: no later row gives 1.0, one gives 0.7, both give 0.4.
  if (bout == 0) return kFirstBoutShares[int{hasSecondRow} + int{hasThirdRow}];
  if (bout == 1) return hasThirdRow ? 0 : 0.5f;
  return 1;
}

}  // namespace

BattleModeManager* BattleModeManager::getInstancePtr() {
  // Never deleted, so the slots' destructors do not reach for the item manager while the program
  // shuts down.
  static auto* const manager = new BattleModeManager;
  return manager;
}

// Leaves the outcome and the player's side alone; reading the next report sets them.
void BattleModeManager::Clear() {
  ClearBattlePlayer();
  for (Side* side : {&attacker_, &defender_}) {
    side->gauges = {};
    side->carry = 0;
    side->soldiers = {};
  }
  bout_ = 0;
  playTime_ = 0;
}

// Touches neither the gauges nor the bout and its length, so those can still be read after the
// field is emptied.
void BattleModeManager::ClearBattlePlayer() {
  formation_.clear();
  injuries_.clear();
  for (Side* side : {&attacker_, &defender_}) {
    side->slots.Clear();
    side->allSoldiers.clear();
    side->unhurtSoldiers.clear();
    side->fighters = {};
    side->candidates = {};
  }
}

bool BattleModeManager::attackerWon() const {
  return sPostDetailResult{.outcome = result_}.attackerWon();
}

// Reading the report

void BattleModeManager::LoadFormation() {
  Clear();
  // The constant seed starts the injury draws from the same sequence at each viewing.
  Random::instance().seed(kReplaySeed);
  Json::Value json;
  NJsonParse(json, kFormationFile);
  for (const Reply row : Reply{json}[GameStatic::m_strBattleModeFormation]) {
    auto& points = formation_.emplace_back();
    for (const Reply point : row) points.push_back({point[0].as<float>(), point[1].as<float>()});
  }
  SetBattleMode();
}

void BattleModeManager::SetBattleMode() {
  // Held here for the whole call, because the functions below work on references into the report.
  // Without a report of either kind, no bout is set up.
  const auto report = currentReport();
  playerAttacks_ = isOwnAttack();
  if (const auto* mass = dynamic_cast<const PostDetailMassBattle*>(report.get())) {
    StartBattle30vs30(*mass);
  } else if (const auto* single = dynamic_cast<const PostDetailBattle*>(report.get())) {
    StartBattle5vs5(*single);
  }
}

void BattleModeManager::StartBattle5vs5(const PostDetailBattle& report) {
  isFiveOnFive = true;
  result_ = report.result.outcome;
  // Fills one side from its half of the report. The returned `Force` refers to the player's line,
  // so it must not outlive the report.
  const auto enlist = [this](const sPostDetailBattleUserInfo& player, bool attacker) {
    side(attacker).gauges.name = player.nickname;
    LoadSoldierCount(attacker, player.soldiers);
    CreateBattleChar(player.line, attacker, 0);
    return Force{player.line, static_cast<float>(player.battlePoint), static_cast<float>(player.ability)};
  };
  const Force attacker = enlist(report.attacker, true);
  const Force defender = enlist(report.defender, false);
  computeBout(attacker, defender, kSingleBattleLength, 1);
}

void BattleModeManager::StartBattle30vs30(const PostDetailMassBattle& report) {
  isFiveOnFive = false;
  for (const bool attacker : {true, false}) {
    const sPostDetailGatheringInfo& army = attacker ? report.sides.attacker : report.sides.defender;
    side(attacker).gauges.name = army.leader.nickname;
    LoadSoldierCount(attacker, army.soldiers);
    // All rows get their slots now, though only the first bout is computed below; later bouts find
    // theirs ready.
    for (int row = 0; row < kBoutCount; ++row) CreateBattleChar(army.lines[row], attacker, row);
  }
  Set30vs30Battle(report);
}

void BattleModeManager::LoadSoldierCount(bool attacker, const sPostSoldiers& soldiers) {
  sBattleSoldier& table = side(attacker).soldiers;
  for (const sPostSoldierInfo& group : soldiers.groups) {
    // Adds to what is there, so the totals must have been cleared beforehand.
    table.fieldedTotal += group.count;
    table.injuredTotal += group.injured;
    const DataId kind = characterOfSoldier(group.id);
    // Different soldier ids can lead to the same character, which is listed once.
    if (std::ranges::count(table.kinds, kind) == 0) table.kinds.push_back(kind);
  }
}

void BattleModeManager::CreateBattleChar(const sPostBattleLineDeck& line, bool attacker, int row) {
  for (const sPostBattleDeck& card : line.deck) {
    // A card whose state is already Injured does not take the field. The separate `injured` flag
    // copied below marks those who are to fall during the show.
    if (card.state == CardState::Injured) continue;
    GameItem* standIn = createStandIn(card);
    if (!standIn) continue;
    side(attacker).slots.rows[row].push_back({.card = standIn,
                                              .attribute = card.attribute,
                                              .orderKey = static_cast<uint32_t>(card.battlePoint),
                                              .attacker = attacker,
                                              .injured = card.injured});
  }
}

// Bouts

void BattleModeManager::computeBout(const Force& attacker, const Force& defender, float length, int boutCount) {
  const BattleLosses& losses = NLuaMgr::getInstancePtr()->SimpleBattleResult(
      countAttributes(attacker.line), countAttributes(defender.line), attacker.strength, attacker.ability,
      defender.strength, defender.ability);

  playTime_ = length;
  // Works out one side's drops and lets its losses shorten the bout. Damage 90 in a 15 second bout
  // of three gives an HP drop of 90 * 0.7 / 45 = 1.4 percent per second.
  const auto suffer = [&](Side& side, float strength, float damage, float moraleDamage) {
    const float wholeLength = length * static_cast<float>(boutCount);
    side.gauges.hpDrop = damage * kHpDropShare / wholeLength;
    side.gauges.moraleDrop = moraleDamage / wholeLength;
    // The undamaged part goes on to the next bout: strength 1000 at damage 60 leaves 400.
    if (damage < kFullGauge) side.carry = strength * (kFullGauge - damage) / kFullGauge;
    for (const float loss : {damage, moraleDamage}) {
      // A loss above 100 empties its gauge early: 150 in a 15 second bout ends it after 10. The
      // shortest time among both losses of both sides wins, and the test for zero keeps the
      // division valid.
      if (loss != 0) playTime_ = std::min(playTime_, kFullGauge / loss * length);
    }
  };
  suffer(attacker_, attacker.strength, losses.attackerDamage, losses.attackerMoraleDamage);
  suffer(defender_, defender.strength, losses.defenderDamage, losses.defenderMoraleDamage);
  // Very heavy losses still leave something to watch: 1000 in 15 seconds would give 1.5, which is
  // raised to 3.
  playTime_ = std::max(playTime_, kLeastPlayTime);
}

void BattleModeManager::Set30vs30Battle(const PostDetailMassBattle& report) {
  result_ = report.result.outcome;
  const auto forceOf = [this](const sPostDetailGatheringInfo& army, const Side& side) {
    const sPostBattleLineDeck& line = army.lines[bout_];
    return Force{line, side.carry + static_cast<float>(line.battlePoint), static_cast<float>(army.leader.ability)};
  };
  // Both forces are built before the call, so they read the carry of the previous bout before
  // `computeBout` replaces it.
  computeBout(forceOf(report.sides.attacker, attacker_), forceOf(report.sides.defender, defender_), kBoutLength,
              kBoutCount);
  // When the report is first read no fighter has been spawned, so this sends in nobody; in later
  // bouts it sends in the waiting row.
  BattleStartCharacter(bout_);
}

// The bout number must rise first, since it picks the lines to compute, and the new play time must
// be known before injuries are spread over it. From bout 0 this succeeds twice and then returns
// false.
bool BattleModeManager::on30vs30BattleStart() {
  const auto report = std::dynamic_pointer_cast<const PostDetailMassBattle>(currentReport());
  if (!report || bout_ + 1 >= kBoutCount) return false;
  ++bout_;
  Set30vs30Battle(*report);
  SetInjuryPlayer(bout_);
  return true;
}

// The field

void BattleModeManager::CreateBattlePlayer(GameMode& mode) {
  for (const bool attacker : {true, false}) {
    for (int row = 0; row < kBoutCount; ++row) spawnRow(mode, attacker, row);
  }
}

void BattleModeManager::spawnRow(GameMode& mode, bool attacker, int row) {
  const ShadowKind othersShadow = attacker ? ShadowKind::Enemy : ShadowKind::Plain;
  // The player's own side gets the Ally shadow. The other side gets Enemy if it attacks and Plain
  // if it defends.
  const ShadowKind shadow = attacker == playerAttacks_ ? ShadowKind::Ally : othersShadow;
  // A row without places puts its fighters at the origin; the check also keeps the modulo below
  // from dividing by zero.
  const bool hasPlaces = row < std::ssize(formation_) && !formation_[row].empty();

  Side& team = side(attacker);
  team.candidates[row].clear();
  for (size_t index = 0; index < team.slots.rows[row].size(); ++index) {
    const sBattleModeSlot& slot = team.slots.rows[row][index];
    // Places are reused when there are more fighters than points: with five points, the sixth
    // fighter shares the first.
    Vec2 place = hasPlaces ? formation_[row][index % formation_[row].size()] : Vec2{};
    // The formation is laid out for the attacker and mirrored for the defender.
    if (!attacker) place.x = -place.x;
    Character* fighter = mode.SpawnBattlePlayer(slot, place);
    if (!fighter) continue;
    fighter->ani().AttachShadow(shadow);
    team.fighters[row].push_back(fighter->instanceId());
    if (slot.injured) team.candidates[row].push_back({fighter->instanceId(), slot.orderKey});
  }
}

// Runs while the script is being read, so the report's soldier totals must be loaded by then.
void BattleModeManager::SetSoldierEvent(EventSpawnSoldier& event) {
  sBattleSoldier& soldiers = side(event.playerSide).soldiers;
  if (soldiers.kinds.empty() || soldiers.spawnCount >= soldiers.fieldedTotal) {
    event.characterId = kNoCharacter;
    return;
  }
  ++soldiers.spawnCount;
  if (std::ranges::count(soldiers.kinds, static_cast<DataId>(event.characterId)) > 0) return;
  // The count has already risen, so with three kinds the replacements for spawns 1, 2 and 3 are
  // kinds 1, 2 and 0.
  event.characterId = static_cast<int>(soldiers.kinds[soldiers.spawnCount % soldiers.kinds.size()]);
}

void BattleModeManager::AddBattleSoldier(Character* soldier, bool attacker) {
  if (!soldier) return;
  // This list stays whole for sending soldiers in, while the other shrinks as injuries are drawn.
  side(attacker).allSoldiers.push_back(soldier->instanceId());
  side(attacker).unhurtSoldiers.push_back(soldier->instanceId());
}

void BattleModeManager::BattleStartSoldier() {
  sendIn(attacker_.allSoldiers);
  sendIn(defender_.allSoldiers);
}

void BattleModeManager::BattleStartCharacter(int row) {
  if (row < 0 || row >= kBoutCount) return;
  sendIn(attacker_.fighters[row]);
  sendIn(defender_.fighters[row]);
}

void BattleModeManager::BattleClear(bool attacker, bool won) {
  // The attacker is on `FighterSide::Player` here, whichever side the player fought on.
  const CharacterList& team =
      CharacterManager::getInstancePtr()->team(attacker ? FighterSide::Player : FighterSide::Enemy);
  if (won) {
    CharacterManager::StageClear(team);
  } else {
    CharacterManager::TeamRunAway(attacker, team);
  }
}

// Injuries

void BattleModeManager::SetInjuryPlayer(int bout) {
  injuries_.clear();
  scheduleFighters(attacker_.candidates.at(bout), bout, result_ == kAttackerWipedOut);
  scheduleFighters(defender_.candidates.at(bout), bout, result_ == kDefenderWipedOut);
  SetInjurySoldier(bout, attacker_);
  SetInjurySoldier(bout, defender_);
}

void BattleModeManager::scheduleFighters(std::vector<Candidate>& candidates, int bout, bool wipedOut) {
  // Fighters with equal keys keep the order in which they were spawned.
  std::ranges::stable_sort(candidates, {}, &Candidate::orderKey);
  const int count = static_cast<int>(candidates.size());
  const float interval = playTime_ / static_cast<float>(count + bout + 2);
  for (int place = 1; place <= count; ++place) {
    // With three candidates in bout 0 and 15 seconds, the interval is 3: the first falls at 9 plus
    // a random part, the second at 12 plus one. On a side that was wiped out, the last gets the
    // play time itself.
    const float drawn = interval * (static_cast<float>(bout + place + 2) + Random::instance().unit());
    injuries_.push_back({candidates[place - 1].fighter, wipedOut && place == count ? playTime_ : drawn});
  }
}

void BattleModeManager::SetInjurySoldier(int bout, Side& side) {
  constexpr int kPickRange = 1000;
  const sBattleSoldier& soldiers = side.soldiers;
  std::vector<InstanceId>& unhurt = side.unhurtSoldiers;
  if (unhurt.empty() || soldiers.fieldedTotal <= 0) return;

  const float share = soldierShare(bout, !side.fighters[1].empty(), !side.fighters[2].empty());
  const float injuredShare = static_cast<float>(soldiers.injuredTotal) / static_cast<float>(soldiers.fieldedTotal);
  // Scales the report's injuries to the soldiers actually shown: with share 1, 30 injured of 100
  // and 12 shown, 3.6 is rounded up to 4.
  const int count = static_cast<int>(std::ceil(share * injuredShare * static_cast<float>(soldiers.spawnCount)));
  // Two spare intervals keep the falls inside the bout: 4 soldiers in 15 seconds fall from 2.5
  // seconds on, the last at 10 plus a random part.
  const float interval = playTime_ / static_cast<float>(count + 2);
  for (int place = 1; place <= count && !unhurt.empty(); ++place) {
    const auto picked = unhurt.begin() + Random::instance().integer(0, kPickRange) % std::ssize(unhurt);
    injuries_.push_back({*picked, interval * (static_cast<float>(place) + Random::instance().unit())});
    // Erased only after its id has been stored, as this invalidates the iterator; it also keeps a
    // soldier from being picked twice.
    unhurt.erase(picked);
  }
}
