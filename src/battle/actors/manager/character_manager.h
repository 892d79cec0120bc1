#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/actors/fighter/fighter_types.h"
#include "battle/actors/manager/passive_manager.h"
#include "data/data_files.h"
#include "data/records/character.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "events/payload.h"

class GameItem;
class GameMode;

/// What the player tells the fighters to do, with the payload of each. Skill 0 is the first and 1 the second.
enum class PlayerCommand : uint32_t {
  Move = 0,        ///< InstanceId, Vec2
  Target = 1,      ///< InstanceId, InstanceId target
  Skill = 2,       ///< InstanceId, int skill
  MoveSkill = 3,   ///< InstanceId, int skill, Vec2, bool facing left
  Gather = 4,      ///< Vec2
  AllAggro = 5,    ///< InstanceId target
  MainAttack = 6,  ///< bool held
  MainSkill = 7,   ///< int skill
};

enum class StatisticsColumn { Dealt = 0, Taken = 1, Healed = 2 };

/// What one arena fighter has done.
struct sStageStatistics {
  [[nodiscard]] float get(StatisticsColumn column) const { return columns.at(toIndex(column)); }

  bool playerSide = false;
  int arenaSlot = 0;
  uint32_t characterId = 0;
  int level = 0;
  int grade = 0;
  std::array<float, 3> columns{};
};

/// Makes, finds, steps and removes every character. Game thread only.
///
/// The scene owns the characters: add a new one to a node within the frame, or it is gone again. The maps and lists
/// here never hold one that has been torn down. They change when a character is made or torn down and when a charm
/// takes effect, so loop over a copy where the body may do one of those; `RemoveCharacter` only queues a fighter.
class CharacterManager {
 public:
  using CharacterMap = std::map<InstanceId, Character*>;
  static constexpr int kArenaSlotCount = 3;

  static CharacterManager* getInstancePtr();

  /// Starts afresh with the passives.
  void Init();
  /// Removes every fighter and temporary figure, and forgets all about the battle.
  void StageClear();
  /// Removes every lobby figure.
  void LobbyClear();
  /// Both, and drops the table and the queued commands.
  void Clear();

  // The character table

  /// Those of `CharacterTable`. Reads it in place of what was read before, while no character exists. False when
  /// there is no such file.
  bool LoadData();
  bool LoadData(const DataFileReader& files);
  /// Null, and silent, for an id without a row.
  [[nodiscard]] const DataCharacter* GetData(uint32_t characterId) const;
  /// Appends the rows of a group, and sorts the whole list by id.
  void GetGroupCharData(uint32_t groupId, std::vector<const DataCharacter*>& rows) const;

  // Creation. Each gives null for a character id without a usable row.

  /// `card` may be null.
  Character* CreateCharacter(GameMode* mode, uint32_t characterId, int grade, GameItem* card, bool player, bool hpBar);
  Character* CreateArenaCharacter(GameMode* mode, uint32_t characterId, int arenaSlot, bool player);
  /// The one whom the players escort.
  Character* CreateVipCharacter(GameMode* mode, uint32_t characterId, int grade);
  /// A figure for a screen, which is never stepped or targeted.
  Character* CreateTempCharacter(GameItem* card);
  Character* CreateTempCharacter(uint32_t characterId, int grade);
  /// A lobby figure, with a card of its own.
  Character* CreateLobbyCharacter(GameMode* mode, uint32_t characterId, int grade, bool noController = false);
  [[nodiscard]] InstanceId nextInstanceId() const { return lastId_ + 1; }

  // Look-up; null when there is none.

  [[nodiscard]] Character* GetCharacter(InstanceId id) const;
  [[nodiscard]] Character* GetPlayer(InstanceId id) const;
  [[nodiscard]] Character* GetTypePlayer(uint32_t characterId) const;

  /// Who fights for each side now, dead or alive, in the order of joining.
  [[nodiscard]] const CharacterList& players() const { return players_; }
  [[nodiscard]] const CharacterList& enemies() const { return enemies_; }
  [[nodiscard]] const CharacterList& team(FighterSide side) const {
    return side == FighterSide::Player ? players_ : enemies_;
  }
  [[nodiscard]] const CharacterList& charmedList() const { return charmed_; }
  /// Empty for a slot that does not exist.
  [[nodiscard]] const CharacterList& arenaList(int slot) const;

  /// By the side that they were made for. Temporary figures count as players here.
  [[nodiscard]] const CharacterMap& playerMap() const { return playerMap_; }
  [[nodiscard]] const CharacterMap& enemyMap() const { return enemyMap_; }
  [[nodiscard]] const CharacterMap& battleMap() const { return battleMap_; }
  [[nodiscard]] const CharacterMap& vipMap() const { return vipMap_; }
  [[nodiscard]] const CharacterMap& lobbyMap() const { return lobbyMap_; }

  [[nodiscard]] PassiveManager& passives() { return passives_; }

  // Removal

  /// A lobby figure goes at once, any other at the start of the next `update`.
  void RemoveCharacter(InstanceId id);
  void RemoveAllPlayer();
  void StageCharRemove(CharacterList characters);
  void EraseLobbyCharacter(InstanceId id);
  /// Forgets a character but leaves its node alone. Every character does this when it is torn down.
  void EraseContainer(InstanceId id);
  void PendingFreeCharacter();
  void FreeCharacterAll();

  // The frame

  /// Removals, commands, the players, the enemies, then charms. Nothing at all when `dt` is 0.
  void update(float dt);
  void updatelobby(float dt);
  /// Steps the living.
  static void charlist_update(CharacterList characters, float dt);
  /// Raises the gauges of fighters in a crowd over one another, once all have moved.
  void liftGauges() const;

  // Commands

  /// Queues a command for the next `update`, unless `commandFilter` refuses it.
  void RunGameEvent(PlayerCommand command, simple::mem_ostream payload = {});
  void UpdateGameEvent();

  // These go to the main player.
  void ManualAttack(bool held);
  void ManualSkill(int skill);
  void ManualMove(engine::Vec2 direction);

  /// The others gather around the main player at once, or around a point by a command.
  void ManualGethering();
  void MoveGethering(engine::Vec2 point);
  /// With `spread` they stand around the point; without, each moves by it.
  void MovePlayers(const CharacterList& characters, engine::Vec2 point, bool spread, bool withMain) const;
  static void IdlePlayers(const CharacterList& characters);
  /// Every player walks to the target.
  void AttackPlayers(InstanceId target);
  /// Every player takes it as its target. False when there is no such character.
  bool AllplayerAggroTarget(InstanceId target);
  /// Every fighter made from that character attacks.
  void OnCmdTypeAttack(uint32_t characterId, int slot);
  /// Whether another player has AI events waiting.
  [[nodiscard]] bool IsNextChar(const Character& character) const;
  /// Holds back the skills of all but that one.
  static void PcCoolLate(const Character& character, const CharacterList& characters);

  // Queries. They see only those who can be targeted, the first of equals wins, and `found` is appended to.

  /// Nobody for a kind that does not exist.
  [[nodiscard]] CharacterList find(CHARACTER_FIND_TYPE kind, const Character& seeker) const;
  /// The seeker's side, with the seeker, or the other side; never a VIP.
  void GetAllCharList(bool ally, const Character& seeker, CharacterList& found) const;
  /// The ids of the list, and with `withSelf` the character's own in front.
  static void GetCharListUID(bool withSelf, const Character& character, const CharacterList& among,
                             std::vector<InstanceId>& found);

  /// The nearest, or all, that are nearer than the range; with `lookLeft`, only on the side looked to.
  [[nodiscard]] static Character* FindDis(const Character& seeker, float range, const CharacterList& among);
  [[nodiscard]] static Character* FindDis(engine::Vec2 point, float range, const CharacterList& among);
  static void FindDis(engine::Vec2 point, float range, const CharacterList& among, CharacterList& found);
  static void FindDis(bool lookLeft, engine::Vec2 point, float range, const CharacterList& among, CharacterList& found);

  /// The nearest within a horizontal band: by distance from a point, by x alone from a seeker.
  [[nodiscard]] static Character* FindDisYPos(engine::Vec2 point, float range, float yRange,
                                              const CharacterList& among);
  [[nodiscard]] static Character* FindDisYPos(const Character& seeker, float xRange, float yRange,
                                              const CharacterList& among);
  /// All in the band whose bodies are within reach.
  static void FindDisYPos(engine::Vec2 point, float xRange, float yRange, const CharacterList& among,
                          CharacterList& found);
  static void FindDisYPos(bool lookLeft, engine::Vec2 point, float xRange, float yRange, const CharacterList& among,
                          CharacterList& found);
  /// The same for something that flies `height` above the point.
  static void FindDisY_HeightPos(engine::Vec2 point, float xRange, float yRange, float height,
                                 const CharacterList& among, CharacterList& found);

  /// The player, or the enemy, under a finger. The point is lowered from the body to the feet.
  [[nodiscard]] Character* TouchPlayer(engine::Vec2& point) const;
  [[nodiscard]] Character* TouchTarget(engine::Vec2& point) const;
  /// How far the fight stretches. False when a side is empty or fewer than two can be targeted.
  bool GetCharposXMinMax(float& min, float& max) const;

  /// Scales by depth: `base` at y = 0, and `factor` more at the bottom of the screen.
  static void GetCharacterPosYScale(Character& character, float factor, float base);
  static void GetCharacterPosYScale(const CharacterList& characters, float factor, float base);
  static void GetCharacterPosYScale(const CharacterMap& characters, float factor, float base);

  // Counts

  /// Those who can be targeted.
  [[nodiscard]] static int GetBattleCharacters(const CharacterList& characters);
  /// The whole HP points of the living that are `counted`.
  [[nodiscard]] static int GetHpCharacters(const CharacterList& characters);
  /// The living, plus everyone who is charmed.
  [[nodiscard]] int GetLiveCharacters(const CharacterList& characters) const;
  [[nodiscard]] bool Is_LivePlayer() const;
  [[nodiscard]] bool Is_DeadPlayer() const;
  /// Whether a boss of any grade lives.
  [[nodiscard]] bool IsLiveSemiBoss() const;

  // Statistics, kept for those who have been given a record until `StageClear`

  void CreateStageStatistics(bool playerSide, InstanceId id, int arenaSlot);
  void CharAccumStatistics(InstanceId id, float amount, StatisticsColumn column);
  [[nodiscard]] const std::map<InstanceId, sStageStatistics>& statistics() const { return statistics_; }

  // Charm

  /// These take effect at the end of the next `update`.
  void AddCharmed(InstanceId id);
  void RemoveCharmed(InstanceId id);
  void UpdateCharmed();
  /// Moves it to the other side or back; nothing when it is there already.
  void OnCharmed(Character& character, bool charmed);

  // The end of a stage. The dead take no part.

  /// They strike their winning poses.
  static void StageClear(const CharacterList& winners);
  /// They stop and stand.
  static void StageOver(const CharacterList& characters);
  /// They leave to the right.
  static void StageOverRunAway(const CharacterList& characters);
  static void TeamRunAway(bool toLeft, const CharacterList& characters);
  /// The enemies die in their next step; the bosses too with `all`.
  void StageEnemyAllDie(bool all);
  static void SetPlayerOpacity(const CharacterList& characters, const Character* except, uint8_t opacity);
  /// Slow motion; 0 freezes them.
  static void SetMatrixTime(const CharacterList& characters, float factor);

  // Resources

  /// Loads a character's skeleton and, where it will fight, its skills' effects and sounds and its card art. In a
  /// fight, everything that its attacks can show is loaded, and its pictures are decoded meanwhile.
  void SpineCache(uint32_t characterId, int grade);
  /// A fight is being set up: the characters made and cached from now on fight in it, whatever screen it was begun
  /// from.
  void BeginFight();
  /// The fight is decided, and nobody in it attacks any more: lets go of the pixels decoded ahead for it that nothing
  /// has drawn. `StageClear` does so too.
  void EndFight();
  [[nodiscard]] bool inFight() const { return inFight_; }
  /// Drops its skeleton, unless a character is still made from it.
  void RemoveTypeSpineCache(uint32_t characterId);

  /// What each lap of a looping stage has added to its enemies, in percent.
  struct LoopBonus {
    float hp = 0;
    float attack = 0;
  };

  // The battle's settings
  bool updateGate = true;  ///< While it is closed, nobody is stepped.
  bool manualPlay = true;  ///< The player steers the main player.
  bool globalGhost = false;
  InstanceId mainPlayerId = 0;
  float autoSkillDelay = 1.5F;  ///< Seconds that the AI adds to the players' skills.
  int stageType = 0;
  float stageDamageScale = 1;  ///< Multiplies every damage roll and every defence.
  LoopBonus loopBonus;         ///< The stage keeps it up to date; `StageClear` zeroes it.
  /// Says which commands may be queued; the tutorial sets one.
  std::function<bool(PlayerCommand)> commandFilter;

 private:
  struct QueuedCommand {
    PlayerCommand command;
    simple::mem_ostream payload;
  };

  CharacterManager();

  /// A character with its id, but without numbers and in no list.
  engine::Ref<Character> build(GameMode* mode, uint32_t characterId);
  void enlist(Character& character, bool player);
  Character* createFigure(uint32_t characterId, int grade, GameItem* card);
  void cacheSkills(uint32_t characterId, int grade);

  void runCommand(PlayerCommand command, simple::mem_istream& payload);
  void PlayerOnMove(InstanceId id, engine::Vec2 point);
  void PlayerOnTarget(InstanceId id, InstanceId target);
  void PlayerOnSkill(InstanceId id, int skill);
  void PlayerOnMoveSkill(InstanceId id, int skill, engine::Vec2 point, bool facingLeft);
  void PlayerOnGather(engine::Vec2 point);
  void PlayerAllAggro(InstanceId target);
  [[nodiscard]] Character* searchablePlayer(InstanceId id) const;

  InstanceId lastId_ = 0;
  CharacterMap battleMap_;
  CharacterMap playerMap_;
  CharacterMap enemyMap_;
  CharacterMap vipMap_;
  CharacterMap lobbyMap_;
  CharacterList players_;
  CharacterList enemies_;
  CharacterList charmed_;
  std::array<CharacterList, kArenaSlotCount> arenaLists_;

  std::deque<QueuedCommand> commands_;
  std::vector<InstanceId> pendingRemovals_;
  std::vector<InstanceId> charmQueue_;
  std::vector<InstanceId> releaseQueue_;

  PassiveManager passives_;
  std::map<InstanceId, sStageStatistics> statistics_;
  std::vector<std::string> cardArtPaths_;
  /// The pictures of the effects that the fight's fighters may show, decoded ahead.
  std::set<std::string, std::less<>> picturesAhead_;
  bool creatingFigure_ = false;
  bool inFight_ = false;
};
