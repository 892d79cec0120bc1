#pragma once

#include <cstdint>
#include <vector>

#include "registry/attribute.h"

class Character;

/// Names one character for as long as the program runs; see `CharacterManager::GetCharacter`. 0 is nobody.
using InstanceId = uint32_t;

/// Borrowed until the end of the frame. To remember a character for longer, keep its id or an `engine::Weak`.
using CharacterList = std::vector<Character*>;

enum class FighterSide { None = -1, Player = 1, Enemy = 2 };

[[nodiscard]] constexpr FighterSide opposite(FighterSide side) {
  return side == FighterSide::Player ? FighterSide::Enemy : FighterSide::Player;
}

// A fighter's attacks go by their slot in its grade row: 0 to 2 are the basic combo, then come the two skills.
inline constexpr int kNoAttackSlot = -1;
inline constexpr int kFirstSkillSlot = 3;
inline constexpr int kSecondSkillSlot = 4;
inline constexpr int kAttackSlotCount = 5;

// Boss grades, as item rows and spawn events give them.
inline constexpr int kSemiBossGrade = 50;
inline constexpr int kBossGrade = 100;

/// What a fighter's skeleton is showing.
enum class AniState { Idle = 0, Move = 1, Jump = 2, Land = 3, Attack = 4, Damage = 5, DeadIdle = 6, Dead = 7 };

enum class HitKind {
  Normal = 0,
  Critical = 1,  ///< Lessened by the critical reduction too, but never below 1.
  OverTime = 2,  ///< A buff's; ignores defence.
  Through = 3,   ///< Ignores defence.
};

/// How the attacker's attribute fared against the defender's.
enum class AttributeResult { Neutral = 0, Strong = 1, Resisted = 2 };

/// The kinds of number that rise over a fighter.
enum class DamageType {
  Normal = 0,
  Strong = 1,
  Resisted = 2,
  Critical = 3,
  CriticalStrong = 4,
  CriticalResisted = 5,
  OverTime = 6,
  Heal = 7,
};

/// Who dealt a hit. It travels with the hit, and may outlive the attacker.
struct sAtkProData {
  [[nodiscard]] Attribute attribute() const { return toEnum<Attribute>(code >> kAttributeShift & kNibble); }
  void setAttribute(Attribute attribute) {
    code = (code & ~(kNibble << kAttributeShift)) | (toInt(attribute) & kNibble) << kAttributeShift;
  }
  void setClass(uint32_t charClass) { code = (code & ~kNibble) | (charClass & kNibble); }

  static constexpr uint32_t kNibble = 0xF;
  static constexpr int kAttributeShift = 4;

  uint32_t code = 0;  ///< The class in the low four bits, the attribute in the next four.
  InstanceId attackerId = 0;
};

/// Whom a search finds, and who comes first. Distances are from the seeker, who is one of its own allies.
enum class CHARACTER_FIND_TYPE {
  FindAlly = 0,
  FindEnemy = 1,
  FindMaxDistenceAlly = 2,
  FindMaxDistenceEnemy = 3,
  FindMinDistenceAlly = 4,
  FindMinDistenceEnemy = 5,
  FindMaxHpPerAlly = 6,
  FindMaxHpPerEnemy = 7,
  FindMinHpPerAlly = 8,
  FindMinHpPerEnemy = 9,
  FindMaxHpAlly = 10,
  FindMaxHpEnemy = 11,
  FindMinHpAlly = 12,
  FindMinHpEnemy = 13,
  FindMaxAtkAlly = 14,
  FindMaxAtkEnemy = 15,
  FindMinAtkAlly = 16,
  FindMinAtkEnemy = 17,
  FindMaxDefAlly = 18,
  FindMaxDefEnemy = 19,
  FindMinDefAlly = 20,
  FindMinDefEnemy = 21,
  FindVip = 22,
};
