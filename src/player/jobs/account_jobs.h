#pragma once

#include <array>
#include <cstdint>

#include "data/reply.h"
#include "player/jobs/global_event.h"
#include "player/rewards/game_reward.h"
#include "registry/cash_type.h"
#include "registry/consume_type.h"

/// Starts the quests, the market, guild attendance, the gift box and the shop anew at the end of each day.
class DayEvent : public GlobalEvent {
 public:
  void EventRun() override;

 private:
  int64_t lastRun_ = 0;
};

/// Refills energy or world energy, a point for each `period`. At the maximum it stays due.
class EnegyAddEvent : public GlobalEvent {
 public:
  void EventRun() override;
  [[nodiscard]] int64_t missing() const;

  bool full = false;
  eCashType currency{};
  int maximum = 0;
};

/// Refills the recommend count, and ends once that is full.
class RecommendAddEvent : public GlobalEvent {
 public:
  static constexpr int kMaximum = 5;
  static constexpr int kIntervalSeconds = 180;

  void EventRun() override;
};

/// Refills the arena tickets, and ends once they are full.
class ArenaTicketAddEvent : public GlobalEvent {
 public:
  static constexpr int kMaximum = 10;
  static constexpr int kIntervalSeconds = 3600;

  void EventRun() override;
};

/// The shield, the fever (`StatusRage`), or the buff of a consumable or a food.
class ConsumeBuffEvent : public GlobalEvent {
 public:
  void EventRun() override;

  float value = 0;
  ConsumeType buffKind{};
};

struct sMarketSlot {
  /// Reads the fields in their order.
  void Parsing(Reply row);

  int number = 0;
  int grade = 0;  ///< 0 is one star.
  eReward rewardType{};
  int goodsId = 0;
  uint32_t count = 0;
  eReward priceType{};
  int unitPrice = 0;
  int bought = 0;
};

/// The market's goods until they are next rolled; then it asks for the new ones.
class MarketEvent : public GlobalEvent {
 public:
  void EventRun() override;

  int refreshCount = 0;  ///< The rolls paid for today.
  std::array<sMarketSlot, 4> slots;
};

/// The wait for the next gift box; then it asks, once, to open it.
class GiftBoxEvent : public GlobalEvent {
 public:
  void EventRun() override;

  bool rewardReady = false;
  bool openSent = false;  ///< Also set when no box is left.
  int boxNumber = 0;      ///< Place 0 of the server's row.
  int boxState = 0;       ///< Place 1.
  sGameReward reward;
};
