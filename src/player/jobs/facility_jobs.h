#pragma once

#include <array>

#include "player/jobs/global_event.h"
#include "player/jobs/job_state.h"
#include "registry/ids.h"
#include "registry/school_npc.h"

/// A job that turns from running to finished at its end, and then waits for the reply that collects it.
class FacilityEvent : public GlobalEvent {
 public:
  void EventRun() override;
  [[nodiscard]] bool IsComplete() const override { return state == JobState::Finished; }
  /// Running while there is time left, otherwise finished.
  void deriveState();

  JobState state = JobState::Running;

 protected:
  /// Tells the screens that the job has finished.
  virtual void announce() const = 0;
};

/// A slot of the gym or the workshop; idle while it is empty.
class TrainingAndPracticeEvent : public FacilityEvent {
 public:
  TrainingAndPracticeEvent() { state = JobState::Idle; }
  [[nodiscard]] bool IsFreeTime() const override { return state != JobState::Idle && GlobalEvent::IsFreeTime(); }
  /// An empty slot's times are those of no job, and never call for a finish.
  [[nodiscard]] bool IsFreeTimeAlarm() const override {
    return state != JobState::Idle && GlobalEvent::IsFreeTimeAlarm();
  }
  void announce() const override;

  CardId cardId = 0;
  int slot = 0;
};

class JewelCombineEvent : public FacilityEvent {
 public:
  DataId jewelId = 0;

 private:
  void announce() const override;
};

class FoodCookEvent : public FacilityEvent {
 public:
  DataId recipeId = 0;

 private:
  void announce() const override;
};

class NpcUpEvent : public FacilityEvent {
 public:
  [[nodiscard]] bool IsFreeTimeAlarm() const override;

  SchoolNpc npc{};

 private:
  void announce() const override;
};

/// The level-up of one of the warehouse's stores. Read `state`: it never counts as complete.
class InventoryEvent : public FacilityEvent {
 public:
  [[nodiscard]] bool IsComplete() const override { return false; }

  int slot = 0;
  int level = 0;

 private:
  void announce() const override;
};

/// A part-time slot, which works or is upgraded. Read `state`: it never counts as complete.
class ArbeitEvent : public FacilityEvent {
 public:
  void EventRun() override;
  [[nodiscard]] bool IsComplete() const override { return false; }

  int slot = 0;
  int jobId = 0;
  int level = 0;
  /// The kind and amount of the last pay that the slot gave.
  int rewardKind = 0;
  int rewardAmount = 0;

 private:
  void announce() const override;
};

/// The infirmary's cure; idle while nobody is in it.
class RecoverEvent : public FacilityEvent {
 public:
  [[nodiscard]] bool IsFreeTime() const override { return state == JobState::Running && GlobalEvent::IsFreeTime(); }
  [[nodiscard]] bool IsFreeTimeAlarm() const override {
    return state == JobState::Running && GlobalEvent::IsFreeTimeAlarm();
  }

 private:
  void announce() const override;
};

class ResearchEvent : public FacilityEvent {
 public:
  [[nodiscard]] bool IsFreeTimeAlarm() const override;
  void announce() const override;

  int researchId = 0;
};

class GuildSoldierRecuitEvent : public FacilityEvent {
 public:
  [[nodiscard]] bool IsFreeTimeAlarm() const override { return false; }

  DataId soldierId = 0;
  int count = 0;

 private:
  void announce() const override;
};

/// Only a timer: the server says when the guild has its level.
class GuildLvUpEvent : public GlobalEvent {
 public:
  void EventRun() override {}

  int guildLevel = 0;
};

/// A guild skill; idle unless it is being raised. Read `state`: it never counts as complete.
class GuildSkillInfoEvent : public FacilityEvent {
 public:
  /// What the members have given of each material.
  using Materials = std::array<int, 5>;

  [[nodiscard]] bool IsComplete() const override { return false; }

  int skillId = 0;
  int level = 0;
  Materials materials{};

 private:
  void announce() const override;
};
