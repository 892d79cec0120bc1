#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/actors/fighter/fighter_types.h"
#include "battle/flow/model/battle_replay.h"
#include "battle/flow/replay/battle_team_slot.h"
#include "engine/scene/geometry.h"
#include "registry/ids.h"

class GameMode;
class PostDetailBattle;
class PostDetailMassBattle;
struct EventSpawnSoldier;
struct sPostBattleLineDeck;
struct sPostSoldiers;

/// The soldiers of one side of a report.
struct sBattleSoldier {
  int spawnCount = 0;  ///< How many the script shows.
  int injuredTotal = 0;
  int fieldedTotal = 0;
  std::vector<DataId> kinds;  ///< In the order first met.
};

/// Turns the mail's current report into a replay. The server has fought the battle; this decides how long each bout
/// lasts, how fast the gauges drop and when the injured fall, so that the show ends as the report says.
class BattleModeManager {
 public:
  static constexpr int kBoutCount = BattleTeamSlot::kRowCount;
  static constexpr uint32_t kReplaySeed = BattleReplay::kReplaySeed;

  /// What the HUD shows of a side. The drops are percent of a gauge per second.
  struct Gauges {
    std::string name;
    float hpDrop = 0;
    float moraleDrop = 0;
  };

  struct Injury {
    InstanceId fighter = 0;
    float time = 0;  ///< Seconds into the bout.
  };

  using ReplayScript = BattleReplay::ReplayScript;

  static BattleModeManager* getInstancePtr();

  /// Those of the mail's current report: a school battle has its own yard, and otherwise `isFiveOnFive` decides.
  [[nodiscard]] ReplayScript replayScript() const { return BattleReplay::getInstancePtr()->replayScript(); }

  /// Starts afresh with the formation of `GameStatic::m_strBattleModeFormation`, the current report and the seed.
  void LoadFormation();
  void Clear();
  /// Gives the stand-in cards back, and forgets the formation and who is on the field.
  void ClearBattlePlayer();

  /// Puts the fighters of all bouts on the field.
  void CreateBattlePlayer(GameMode& mode);
  /// Gives a script's soldier one of the report's kinds, or none once its side has shown all that it had.
  void SetSoldierEvent(EventSpawnSoldier& event);
  void AddBattleSoldier(Character* soldier, bool attacker);

  /// Send in the soldiers, or one row, of both sides.
  void BattleStartSoldier();
  void BattleStartCharacter(int row);
  /// Moves on to the next bout; false after the last.
  bool on30vs30BattleStart();
  /// Draws the injuries of a bout anew.
  void SetInjuryPlayer(int bout);
  /// That side cheers or flees.
  static void BattleClear(bool attacker, bool won);

  [[nodiscard]] int bout() const { return bout_; }
  [[nodiscard]] bool isPlayerAttacking() const { return playerAttacks_; }
  [[nodiscard]] bool attackerWon() const;
  /// The length of the present bout, in seconds.
  [[nodiscard]] float playTime() const { return playTime_; }
  [[nodiscard]] const Gauges& attacker() const { return attacker_.gauges; }
  [[nodiscard]] const Gauges& defender() const { return defender_.gauges; }
  [[nodiscard]] const std::vector<Injury>& injuries() const { return injuries_; }

  /// That of `BattleReplay`.
  bool& isFiveOnFive = BattleReplay::getInstancePtr()->isFiveOnFive;

 private:
  struct Candidate {
    InstanceId fighter = 0;
    uint32_t orderKey = 0;
  };

  struct Side {
    Gauges gauges;
    float carry = 0;  ///< The strength that it takes into the next bout.
    sBattleSoldier soldiers;
    BattleTeamSlot slots;
    std::vector<InstanceId> allSoldiers;
    std::vector<InstanceId> unhurtSoldiers;  ///< Those whose injury has not been drawn.
    std::array<std::vector<InstanceId>, kBoutCount> fighters;
    std::array<std::vector<Candidate>, kBoutCount> candidates;
  };

  /// What the formula script is told of a side.
  struct Force {
    const sPostBattleLineDeck& line;
    float strength = 0;
    float ability = 0;
  };

  BattleModeManager() = default;

  [[nodiscard]] Side& side(bool attacker) { return attacker ? attacker_ : defender_; }
  void SetBattleMode();
  void StartBattle5vs5(const PostDetailBattle& report);
  void StartBattle30vs30(const PostDetailMassBattle& report);
  void Set30vs30Battle(const PostDetailMassBattle& report);
  void LoadSoldierCount(bool attacker, const sPostSoldiers& soldiers);
  void CreateBattleChar(const sPostBattleLineDeck& line, bool attacker, int row);
  /// Sets the drops and the play time of one of that many bouts.
  void computeBout(const Force& attacker, const Force& defender, float length, int boutCount);
  void spawnRow(GameMode& mode, bool attacker, int row);
  void scheduleFighters(std::vector<Candidate>& candidates, int bout, bool wipedOut);
  void SetInjurySoldier(int bout, Side& side);

  Side attacker_;
  Side defender_;
  std::vector<std::vector<engine::Vec2>> formation_;
  std::vector<Injury> injuries_;
  int bout_ = 0;
  int result_ = 0;
  bool playerAttacks_ = false;
  float playTime_ = 0;
};
