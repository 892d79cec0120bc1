/*
 * Fills the game's constants from one JSON file and works out the price of a larger inventory from
 * them. LoadJson parses the whole document first and then hands it to one loader for each group of
 * fields, so a file that cannot be parsed leaves the old values alone. The loaders go through the
 * two read helpers, where the type of the field decides how the JSON value is converted.
 */
#include "player/game_db/data_default.h"

#include <algorithm>
#include <string_view>

#include "common/game_static.h"
#include "data/json_file.h"

namespace {

constexpr int kFreeExpansions = 2;

template <class Value>
void read(Reply value, Value& field) {
  field = value.as<Value>();
}

// Overload resolution prefers this more specialised form for vector fields, so an array is read
// element by element instead of as a single value.
template <class Value>
void read(Reply value, std::vector<Value>& list) {
  list = value.list<Value>();
}

}  // namespace

std::optional<int> DataDefault::expansionPrice(int limit) const {
  // A step size of 0, as before loading, has to stop here because the next line divides by it.
  if (limit >= inventorySizeMax || inventoryOpenSize <= 0) return std::nullopt;
  // With a step size of 10 and an increase of 5, a limit of 20 gives (2 - 2) * 5 = 0 and a limit
  // of 40 gives (4 - 2) * 5 = 10. The division drops any remainder, so 45 costs the same as 40.
  return std::max(limit / inventoryOpenSize - kFreeExpansions, 0) * inventoryOpenIncrease;
}

bool DataDefault::LoadJson() {
  Json::Value document;
  if (!NJsonParse(document, "jsondata/DefaultMode.json")) return false;
  const Reply file{document};

  LoadDefaultData(file);
  LoadZoomData(file);
  LoadMoneyPng(file);
  LoadAlarmData(file);
  loadPrices(file);
  read(file["UnKnown_Npc"], unknownNpc);
  read(file["WorldMoveAniFile"], worldMoveAniFile);
  read(file["CombineEffect"], combineEffect);
  read(file["ServerAddress"], serverAddress);
  read(file["SurveyAddress"], surveyAddress);
  read(file["ServiceCenter"], serviceCenter);

  // These switches are statics outside this struct. Replacing the struct with a fresh one does not
  // reset them, and they keep their last values when the file cannot be read.
  read(file["Debug_Rect"], GameStatic::m_bDebug_Rect);
  read(file["Debug_AiLog"], GameStatic::m_bDebug_AiLog);
  read(file["Game_Dialog"], GameStatic::m_bGame_Dialog);
  return true;
}

void DataDefault::LoadDefaultData(Reply file) {
  read(file["Atk_Idle_Time_Pc"], atkIdleTimePc);
  read(file["Atk_Idle_Time_Npc"], atkIdleTimeNpc);
  read(file["Atk_Idle_Time_Boss"], atkIdleTimeBoss);
  read(file["Stage_Clear_Time"], stageClearTime);
  read(file["Stage_Over_Time"], stageOverTime);
  read(file["Stage_Ready_Time"], stageReadyTime);
  read(file["Default_Nuck_Back"], defaultNuckBack);
  read(file["Npc_Ghost_Time"], npcGhostTime);
  read(file["SkillMatrixTime"], skillMatrixTime);
  read(file["MoveMatrixTime"], moveMatrixTime);
  read(file["FindLength"], findLength);
  read(file["AttributeDmgIncrease"], attributeDmgIncrease);
  read(file["AttributeDmgDecrease"], attributeDmgDecrease);

  read(file["EnegyAddTime"], energyAddTime);
  read(file["EnegyMaxSize"], energyMaxSize);
  read(file["WorldMobAtkEnergy"], worldMobAtkEnergy);
  read(file["WorldMobAtkEnergyAdded"], worldMobAtkEnergyAdded);
  read(file["WorldBossAttackEnergy"], worldBossAttackEnergy);
}

void DataDefault::LoadZoomData(Reply file) {
  read(file["Default_Scale"], defaultScale);
  read(file["Zoom_Scale"], zoomScale);
  read(file["Skill_Zoom_Scale"], skillZoomScale);
  read(file["Zoom_Time"], zoomTime);
  read(file["Zoom_Speed"], zoomSpeed);
  read(file["Zoom_OutSpeed"], zoomOutSpeed);
  read(file["Game_Zoom_Speed"], gameZoomSpeed);
  read(file["Game_Move_Speed"], gameMoveSpeed);
  // Both copies have to come after the read of Game_Zoom_Speed, or they would take the value from
  // before this load.
  gameZoomSpeedAdd = gameZoomSpeed;
  gameMoveSpeedAdd = gameZoomSpeed;
  read(file["Shake_Move"], shakeMove);
  read(file["Shake_Time"], shakeTime);
  read(file["Shake_Count"], shakeCount);
}

void DataDefault::LoadMoneyPng(Reply file) {
  // The keys stand in the order of MoneyImage, because the index of a key is also the place of its
  // picture: EnergyImage is at 3, which is Energy. A new enumerator needs its key at the same
  // position.
  constexpr std::array<std::string_view, MoneyImageCount> kKeys{"GoldImage",        "GemImage",      "ExpImage",
                                                                "EnergyImage",      "RedStoneImage", "BlueStoneImage",
                                                                "YellowStoneImage", "ItemBoxImage"};
  for (std::size_t index = 0; index < kKeys.size(); ++index) read(file[kKeys[index]], moneyPng[index]);
}

void DataDefault::LoadAlarmData(Reply file) {
  // The loop below appends, so without this a second load would list each position twice.
  alarmPos.clear();
  for (const Reply point : file["AlarmPos"]) alarmPos.emplace_back(point[0].as<float>(), point[1].as<float>());
  read(file["AlarmHeight"], alarmHeight);
  read(file["AlarmTime"], alarmTime);
  read(file["AlarmFadeTime"], alarmFadeTime);
  read(file["AlarmMove"], alarmMove);
  read(file["AlarmMoveTime"], alarmMoveTime);
}

void DataDefault::loadPrices(Reply file) {
  read(file["Inventory_Size_Min"], inventorySizeMin);
  read(file["Inventory_Size_Max"], inventorySizeMax);
  read(file["InvenTory_OpenSize"], inventoryOpenSize);
  read(file["InvenTory_Open_Price"], inventoryOpenPrice);
  read(file["InvenTory_Open_Increase"], inventoryOpenIncrease);
  read(file["ItemSaleGold"], itemSaleGold);
  read(file["TimeToJam"], timeToJam);
  read(file["GoldToJam"], goldToJam);
  read(file["StoneToJam"], stoneToJam);
  read(file["GachaFreeTime"], gachaFreeTime);
  read(file["Summons_Item_Gem"], summonsItemGem);
  read(file["Summons_Char_Gem"], summonsCharGem);
  read(file["Summons_Item_Eleven_Gem"], summonsItemElevenGem);
  read(file["Summons_Char_Eleven_Gem"], summonsCharElevenGem);
}
