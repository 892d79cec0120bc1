#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/reply.h"
#include "engine/scene/geometry.h"

/// The game's constants; reach them through `gameConstants()`. A key that the file lacks reads as 0 or empty.
struct DataDefault {
  /// The places in `moneyPng`.
  enum MoneyImage { Gold, Gem, Exp, Energy, RedStone, BlueStone, YellowStone, ItemBox, MoneyImageCount };

  /// Reads the constants file, and sets the switches of GameStatic. False, with nothing changed, when it is unreadable.
  bool LoadJson();

  /// What one more step of an inventory that holds `limit` costs in gems, never below 0; nothing when it cannot grow.
  /// The first two steps come free.
  [[nodiscard]] std::optional<int> expansionPrice(int limit) const;

  // The battle camera.
  float defaultScale = 0;
  float zoomScale = 0;
  float skillZoomScale = 0;
  float zoomTime = 0;
  float zoomSpeed = 0;
  float zoomOutSpeed = 0;
  float gameZoomSpeed = 0;  ///< At the start.
  float gameMoveSpeed = 0;
  float gameZoomSpeedAdd = 0;  ///< For each step. The file has one number for these two and `gameZoomSpeed`.
  float gameMoveSpeedAdd = 0;
  float shakeMove = 0;
  float shakeTime = 0;
  int shakeCount = 0;

  // Fighting.
  float atkIdleTimePc = 0;  ///< The pause after an attack.
  float atkIdleTimeNpc = 0;
  float atkIdleTimeBoss = 0;
  float stageClearTime = 0;
  float stageOverTime = 0;
  float stageReadyTime = 0;
  float defaultNuckBack = 0;
  float npcGhostTime = 0;
  float skillMatrixTime = 0;
  float moveMatrixTime = 0;
  float findLength = 0;
  float attributeDmgIncrease = 0;
  float attributeDmgDecrease = 0;

  // Pictures and effects.
  std::array<std::string, MoneyImageCount> moneyPng;
  uint32_t unknownNpc = 0;  ///< The character shown for staff whom the player has not met.
  std::vector<std::string> worldMoveAniFile;
  std::vector<std::string> combineEffect;

  // The toast alarms.
  std::vector<engine::Vec2> alarmPos;
  float alarmHeight = 0;
  float alarmTime = 0;
  float alarmFadeTime = 0;
  float alarmMove = 0;
  float alarmMoveTime = 0;

  // Energy.
  int energyAddTime = 0;  ///< Minutes for one point.
  int energyMaxSize = 0;
  int worldMobAtkEnergy = 0;
  int worldMobAtkEnergyAdded = 0;
  std::vector<uint32_t> worldBossAttackEnergy;

  // The inventory and prices.
  int inventorySizeMin = 0;
  int inventorySizeMax = 0;
  int inventoryOpenSize = 0;
  int inventoryOpenPrice = 0;
  int inventoryOpenIncrease = 0;
  std::vector<uint32_t> itemSaleGold;
  int timeToJam = 0;   ///< Gems for a minute.
  int goldToJam = 0;   ///< Gold for a gem.
  int stoneToJam = 0;  ///< Stones for a gem.
  int gachaFreeTime = 0;
  int summonsItemGem = 0;
  int summonsCharGem = 0;
  int summonsItemElevenGem = 0;
  int summonsCharElevenGem = 0;

  std::string serverAddress;
  std::string surveyAddress;
  std::string serviceCenter;

 private:
  void LoadDefaultData(Reply file);
  void LoadZoomData(Reply file);
  void LoadMoneyPng(Reply file);
  void LoadAlarmData(Reply file);
  void loadPrices(Reply file);
};

/// The constants that NGameDbMgr holds; all zero until it has loaded.
[[nodiscard]] const DataDefault& gameConstants();
