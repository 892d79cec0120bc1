#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/reply.h"
#include "player/jobs/account_jobs.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/job_list.h"
#include "player/jobs/world_jobs.h"

/// Holds the account's timed jobs, a list for each kind, and runs those that are due.
///
/// Replies create and re-time the jobs; screens read the lists. In the rows below, "times" stands for two places: the
/// period and the seconds left. An operation gives true unless it says otherwise.
class GlobalGameEventMgr {
 public:
  static GlobalGameEventMgr* getInstancePtr();

  /// Forgets the server's clock.
  void Init() { serverTimeOffset_ = 0; }
  void Clear();
  void EventTypeClear(JobKind kind);
  /// The pass, which the scene's layer runs twice a second.
  void CompleteUpdate();

  /// A list whose kind is known only at run time; null for a kind that has none.
  [[nodiscard]] JobList* list(JobKind kind);
  /// The server's time less the device's.
  [[nodiscard]] int64_t serverTimeOffset() const { return serverTimeOffset_; }
  [[nodiscard]] int64_t serverTime() const;

  // The day and the refills. Each refill takes the seconds to the next point, and re-times its job or makes it.

  bool CreateDayEvent(int64_t serverNow);
  /// The two energies give false when the player's level has no row.
  bool CreateEnegyAddEvent(Reply seconds);
  bool UpdateEnegyAddEvent(Reply seconds) { return CreateEnegyAddEvent(seconds); }
  bool CreateWorldEnegyAddEvent(Reply seconds);
  bool UpdateWorldEnegyAddEvent(Reply seconds) { return CreateWorldEnegyAddEvent(seconds); }
  bool CreateRecommentAddEvent(Reply seconds);
  bool UpdateRecommentAddEvent(Reply seconds) { return CreateRecommentAddEvent(seconds); }
  bool CreateArenaTicketAddEvent(Reply seconds);
  /// The server fills both energies up to a new level's maxima as the level is reached, and no reply says so: the
  /// same here, at once, and the refills' maxima follow. Energy held above a maximum stays.
  void LevelReached(int level);

  // Buffs

  /// Replaces them all from [[kind, value, times], ...]; those that are no longer listed end.
  bool CreateConsumeBuffEvent(Reply rows);
  /// Starts or renews one. Call `ConsumeWorldAffectUpdate` afterwards.
  bool CreateConsumeBuffEvent(ConsumeType kind, float value, int period, int secondsLeft);
  /// An attack starts the fever, and costs the shield.
  bool CreateFeverEvent();
  /// Recomputes the world bonuses of the buffs, and tells the screens.
  void ConsumeWorldAffectUpdate();

  // The market and the gift box

  /// [refresh count, seconds left, slots]; an empty value does nothing.
  bool CreateMarketEvent(Reply values);
  /// [refresh count, seconds left, gems, slots]
  bool UpdateMarketEvent(Reply values);
  /// [box number, box state, seconds left, reward or []]
  bool CreateGiftBoxEvent(Reply values);
  /// Takes the opened box's reward: [type, id, count], or [].
  bool OpenGiftBoxEvent(Reply reward);
  /// Starts the wait for this box; with `kNoGiftBox`, waits for none.
  bool ResetGiftBoxEvent(int boxNumber);
  static constexpr int kNoGiftBox = -1;

  // Facilities. The forms that take only [times] are for speed-ups.

  /// [slot, card, times]. Creating leaves a slot that has a job alone, and updating one that has none.
  bool CreateCharTrainingEvent(Reply row);
  bool CreateItemPracticeEvent(Reply row);
  bool UpdateCharTrainingEvent(Reply row);
  bool UpdateItemPracticeEvent(Reply row);
  bool UpdateCharTrainingEvent(Reply times, int slot);
  bool UpdateItemPracticeEvent(Reply times, int slot);
  /// The job of a slot of `JobKind::Training` or `JobKind::Practice`, or null.
  [[nodiscard]] TrainingAndPracticeEvent* GetUsedSlotEvent(int slot, JobKind kind) const;

  /// [jewel or recipe, times], where 0 is none. False for a short row, and for no recipe.
  bool CreateJewelCombineEvent(Reply row);
  bool CreateFoodCookEvent(Reply row);
  /// False for a short row, or without a job.
  bool UpdateJewelCombineEvent(Reply times);
  bool UpdateFoodCookEvent(Reply times);

  /// [npc, -, state, times]. An update with no time left drops the job.
  bool CreateNpcLevelUpEvent(Reply row);
  bool UpdateNpcLevelUpEvent(Reply row);
  /// [times, [npc, level, state] or []]
  bool UpdateNpcLevelUpEvent(Reply values, SchoolNpc npc);

  /// [slot, level, state, times]. An update with no time left drops the job.
  bool CreateInventoryEvent(Reply row);
  bool UpdateInventoryEvent(Reply row);
  /// [times, [slot, ...]]
  bool UpdateConsumeInventoryEvent(Reply values);

  /// [slot, job, level, state, times]
  bool CreateArbeitEvent(Reply row) { return UpdateArbeitEvent(row); }
  bool UpdateArbeitEvent(Reply row);
  bool RemoveArbeitEvent(Reply slot);
  /// 0 for a slot without a job.
  [[nodiscard]] int ArbeitSlotLevel(int slot) const;

  /// [times]; false when it is empty.
  bool CreateRecoverEvent(Reply times);

  /// [research, times], all 0 for none; false when it is empty.
  bool CreateResearchEvent(Reply row);
  /// [times, a row [research, level] or a list of them]; false when it is empty.
  bool UpdateResearchEvent(Reply values);

  /// [soldier, count, times]; soldier 0 changes nothing.
  bool CreateSoldierRecuitEvent(Reply row);
  /// False for a short row, or without a job.
  bool UpdateSoldierRecuitEvent(Reply times);

  // The guild

  /// Starts the timer when the period is above 0; re-times a running one, or drops it when no time is left.
  bool CreateGuildLevelUpEvent(int guildLevel, int period, int secondsLeft);
  bool UpdateGuildLevelUpEvent(int guildLevel, int period, int secondsLeft) {
    return CreateGuildLevelUpEvent(guildLevel, period, secondsLeft);
  }
  /// Appends [skill, level, materials, state, times].
  bool CreateGuildSkillInfo(Reply row);
  bool GuildSkillInfoUpdate(int skillId, Reply materials);
  /// The skill is running from now on; its times stay.
  bool LevelUpStart_GuildSkillInfo(int skillId, Reply materials);
  bool LevelUpComplete_GuildSkillInfo(int skillId, int level, JobState state, int period, int secondsLeft);

  // Marches

  /// Files a march. One that is filed already keeps its job, unless its kind, its parent or both its tiles differ.
  bool UpdateWorldMoveEvent(std::shared_ptr<CArrowData> arrow);
  /// Each files a march from a row; see the readers of CArrowData.
  bool CreateWorldMoveStartEvent(Reply row);
  bool CreateWorldMoveEvent(Reply row);
  bool CreateWorldMoveRaidEvent(Reply row);
  bool CreateWorldMoveMusterEvent(Reply row, eWorld_Move kind, bool own);
  /// Re-times the record of a march that was sped up or turns back. The job's own times stay.
  bool UpdateWorldMoveEvent(MarchId id, int totalSeconds, int secondsLeft, bool turnBack);
  /// Sends a march on a new way.
  bool UpdateWorldMoveEvent(MarchId id, eWorld_Move kind, engine::Vec2 from, engine::Vec2 to, int totalSeconds,
                            int secondsLeft);
  /// Null when there is none.
  [[nodiscard]] WorldMoveEvent* findMarch(MarchId id) const;

  // Musters and forts; see `WorldMusterEvent::read` and `WorldOccupyEvent::read` for the rows. `kind` is
  // `JobKind::AttackMuster` or `JobKind::DefenceMuster`.

  /// Each replaces its list; false when there are no rows.
  bool CreateWorldMusterAtkEvent(Reply rows);
  bool CreateWorldMusterDefEvent(Reply rows);
  bool CreateWorldOccupyDefEvent(Reply rows);
  WorldMusterEvent& UpdateWorldMusterEvent(JobKind kind, Reply row, bool objectTarget);
  bool UpdateWorldOccupyDefEvent(Reply row);
  /// From both lists.
  bool RemoveWorldMusterEvent(MusterId id);
  /// [muster, the member's places...]
  bool AddMusterSupportPlayer(JobKind kind, Reply row);
  /// A muster against a back street, from a push; one that is listed already stays as it is.
  bool CreateMusterBackStreet(Reply target, Reply muster);
  /// False without a muster against that target, or when the member is in it already.
  bool AddPlayerMusterBackStreet(uint32_t targetId, Reply member, Reply cards);
  /// The attack that the player leads with one of these cards in front, or -1.
  [[nodiscard]] int GetMasterMusterID(const std::vector<CardId>& cards) const;

  JobListOf<DayEvent> day{JobKind::Day};
  JobListOf<EnegyAddEvent> energy{JobKind::Energy};
  JobListOf<EnegyAddEvent> worldEnergy{JobKind::WorldEnergy};
  JobListOf<TrainingAndPracticeEvent> training{JobKind::Training};
  JobListOf<TrainingAndPracticeEvent> practice{JobKind::Practice};
  JobListOf<JewelCombineEvent> jewelCombine{JobKind::JewelCombine};
  JobListOf<FoodCookEvent> foodCook{JobKind::FoodCook};
  JobListOf<NpcUpEvent> npcLevelUps{JobKind::NpcLevelUp};
  JobListOf<InventoryEvent> warehouse{JobKind::Warehouse};
  JobListOf<ArbeitEvent> arbeits{JobKind::Arbeit};
  JobListOf<RecoverEvent> recover{JobKind::Recover};
  JobListOf<ResearchEvent> research{JobKind::Research};
  JobListOf<WorldMoveEvent> marches{JobKind::March};
  JobListOf<WorldMusterEvent> attackMusters{JobKind::AttackMuster};
  JobListOf<WorldMusterEvent> defenceMusters{JobKind::DefenceMuster};
  JobListOf<WorldOccupyEvent> occupations{JobKind::Occupation};
  JobListOf<RecommendAddEvent> recommend{JobKind::Recommend};
  JobListOf<ConsumeBuffEvent> buffs{JobKind::Buff};
  JobListOf<ArenaTicketAddEvent> arenaTicket{JobKind::ArenaTicket};
  JobListOf<GuildLvUpEvent> guildLevelUp{JobKind::GuildLevelUp};
  JobListOf<GuildSkillInfoEvent> guildSkills{JobKind::GuildSkill};
  JobListOf<GuildSoldierRecuitEvent> soldierRecruit{JobKind::SoldierRecruit};
  JobListOf<MarketEvent> market{JobKind::Market};
  JobListOf<GiftBoxEvent> giftBox{JobKind::GiftBox};

 private:
  GlobalGameEventMgr();

  std::array<JobList*, kJobKindCount> lists_{};  ///< By kind.
  int64_t serverTimeOffset_ = 0;
};
