/*
 * Copies the constants of a JSON document into typed fields. DataSystem::Load parses the file and
 * hands it to DataSystem::Parsing, which passes the nested "Game" object to its base and reads the
 * remaining keys from the top level. The read overloads pick the conversion by the field's type.
 */
#include "data/game_constants.h"

#include "data/json_file.h"
#include "data/reply.h"

namespace {

// Serves the plain numbers; for points and lists the overloads below are the better match.
template <class Number>
void read(Reply value, Number& field) {
  field = value.as<Number>();
}

void read(Reply value, glm::vec2& point) {
  value.readInto(point.x, point.y);
}

void read(Reply value, std::vector<uint32_t>& list) {
  // The list is not cleared first: reading [1, 2] twice leaves 1, 2, 1, 2.
  for (const Reply element : value) list.push_back(element.as<uint32_t>());
}

}  // namespace

void DataGame::Parsing(const Json::Value& json) {
  const Reply values{json};
  // The key must match the file's spelling exactly, since a missing key reads as 0 without any
  // report.
  read(values["DecreaseHPTime"], decreaseHpTime);
  read(values["IncreaseHPActionSuccess"], increaseHpActionSuccess);
  read(values["DecreaseHPActionFail"], decreaseHpActionFail);
  read(values["IncreaseHPDrinkSmall"], increaseHpDrinkSmall);
  read(values["IncreaseHPDrinkBig"], increaseHpDrinkBig);
  read(values["IncreasePercentCoin"], increasePercentCoin);
  read(values["IncreasePercentExp"], increasePercentExp);
}

bool DataSystem::Load() {
  Json::Value document;
  // Returning before Parsing leaves the fields as they were when the file fails.
  if (!NJsonParse(document, "FILE_SYSTEM")) return false;
  Parsing(document);
  return true;
}

void DataSystem::Parsing(const Json::Value& json) {
  const Reply values{json};
  // The qualifier is needed: this method hides the base's, and a plain Parsing would call itself.
  DataGame::Parsing(values["Game"].json());
  read(values["PixelRate"], pixelRate);
  read(values["NPC_JumpToX"], npcJumpToX);
  read(values["NPC_JumpHeightMin"], npcJumpHeightMin);
  read(values["NPC_JumpHeightRange"], npcJumpHeightRange);
  read(values["NPC_JumpDuration"], npcJumpDuration);
  read(values["NPC_DeadSlideLength"], npcDeadSlideLength);
  read(values["NPC_DeadSlideDuration"], npcDeadSlideDuration);
  read(values["BOSS_DamageBackToX"], bossDamageBackToX);
  read(values["BOSS_DamageBackDuration"], bossDamageBackDuration);
  read(values["BOSS_AttackJumpToX"], bossAttackJumpToX);
  read(values["BOSS_AttackJumpHeight"], bossAttackJumpHeight);
  read(values["BOSS_AttackJumpDuration"], bossAttackJumpDuration);
  // A field of type glm::vec2 takes two numbers from one value.
  read(values["GameCameraOffset"], gameCameraOffset);
  read(values["GameBackGroundOffset"], gameBackGroundOffset);
  read(values["ComboInputLimitTime"], comboInputLimitTime);
  read(values["AttackDelayTime"], attackDelayTime);
  read(values["HeroBaseSpeed"], heroBaseSpeed);
  read(values["coin_dropitem_uid"], coinDropitemUid);
  read(values["star_dropitem_uid"], starDropitemUid);
  // These two lists grow with each call, unlike the fields around them, so a reload needs a fresh
  // object or cleared lists.
  read(values["buy_item_list"], buyItemList);
  read(values["buy_char_list"], buyCharList);
  read(values["char_drop_coin_count_up_percent"], charDropCoinCountUpPercent);
  read(values["hero_max_ability_hp"], heroMaxAbilityHp);
  read(values["hero_max_ability_action_length"], heroMaxAbilityActionLength);
  read(values["hero_max_ability_fever_time"], heroMaxAbilityFeverTime);
  read(values["hero_max_ability_coin_plus"], heroMaxAbilityCoinPlus);
  read(values["hero_max_ability_star_plus"], heroMaxAbilityStarPlus);
  read(values["hero_max_ability_distance_super_power"], heroMaxAbilityDistanceSuperPower);
  read(values["hero_max_grade"], heroMaxGrade);
  read(values["max_view_z_energy"], maxViewZEnergy);
}
