/*
 * Spells out the consumables as two X-macro lists and expands each into a scoped enum, so an
 * enumerator, its number and its data-file name stay together in one row. The enums take only the
 * first two columns; the third is there for code that expands the same list with a different X. A
 * constexpr lookup then maps a consumable type to the currency it pays out, with an empty optional
 * for types that pay none. It keeps no state, so everything here can be used at compile time.
 */
#pragma once

#include <optional>

#include "registry/cash_type.h"
#include "registry/enums.h"

// Each row but the last needs its trailing backslash, and a // comment inside the list would
// swallow the rows after it, because lines are joined before comments are removed. Rows carry no
// separator, as CORVANE_ENUMERATOR adds the comma: the first becomes `Battle = (0),`.
#define CORVANE_CONSUME_CATEGORIES(X)            \
  X(Battle, 0, "eConsume_Category_Battle")       \
  X(Resource, 1, "eConsume_Category_Resource")   \
  X(TimeAccel, 2, "eConsume_Category_TimeAccel") \
  X(Etc, 3, "eConsume_Category_Etc")             \
  X(Food, 4, "eConsume_Category_Food")

/// The tabs of the consumable bag.
enum class ConsumeCategory { CORVANE_CONSUME_CATEGORIES(CORVANE_ENUMERATOR) };

// The numbers jump from 32 to 101, so the row count is no bound for an array indexed by type:
// there are 52 rows, yet FoodCharExp is 119 and needs 120 slots. The names can't be derived from
// the enumerators either, as StatusRage is spelled "eStatus_Rage" and foods start with "eFood_".
// Two rows with the same number would still compile as an enum.
#define CORVANE_CONSUME_TYPES(X)                                   \
  X(Shield, 0, "eConsume_Shield")                                  \
  X(AtkBuff, 1, "eConsume_AtkBuff")                                \
  X(DefBuff, 2, "eConsume_DefBuff")                                \
  X(HpBuff, 3, "eConsume_HpBuff")                                  \
  X(ReconDef, 4, "eConsume_ReconDef")                              \
  X(RaidAtkBuff, 5, "eConsume_Raid_AtkBuff")                       \
  X(RaidDefBuff, 6, "eConsume_Raid_DefBuff")                       \
  X(RaidHpBuff, 7, "eConsume_Raid_HpBuff")                         \
  X(Gold, 8, "eConsume_Gold")                                      \
  X(RedStone, 9, "eConsume_RedStone")                              \
  X(BlueStone, 10, "eConsume_BlueStone")                           \
  X(YellowStone, 11, "eConsume_YellowStone")                       \
  X(Energy, 12, "eConsume_Energy")                                 \
  X(MoveAccel, 13, "eConsume_Move_Accel")                          \
  X(AllTimeAccel, 14, "eConsume_All_Time_Accel")                   \
  X(CureTimeAccel, 15, "eConsume_Cure_Time_Accel")                 \
  X(ResearchTimeAccel, 16, "eConsume_Research_Time_Accel")         \
  X(CollectAccel, 17, "eConsume_Collect_Accel")                    \
  X(MoveRollback, 18, "eConsume_Move_Rollback")                    \
  X(AvataRepositionRandom, 19, "eConsume_Avata_Reposition_Random") \
  X(AvataReposition, 20, "eConsume_Avata_Reposition")              \
  X(AvataRepositionServer, 21, "eConsume_Avata_Reposition_Server") \
  X(PlayerNameChange, 22, "eConsume_Player_Name_Change")           \
  X(GuildNameChange, 23, "eConsume_Guild_Name_Change")             \
  X(Resurection, 24, "eConsume_Resurection")                       \
  X(ArenaAtkBuff, 25, "eConsume_Arena_AtkBuff")                    \
  X(ArenaDefBuff, 26, "eConsume_Arena_DefBuff")                    \
  X(ArenaHpBuff, 27, "eConsume_Arena_HpBuff")                      \
  X(WorldEnergy, 28, "eConsume_World_Energy")                      \
  X(ArenaTicket, 29, "eConsume_Arena_Ticket")                      \
  X(StatusRage, 30, "eStatus_Rage")                                \
  X(ChoiceBox, 31, "eConsume_Choice_Box")                          \
  X(RandomBox, 32, "eConsume_Random_Box")                          \
  X(FoodArenaAtkBuff, 101, "eFood_Arena_AtkBuff")                  \
  X(FoodArenaDefBuff, 102, "eFood_Arena_DefBuff")                  \
  X(FoodArenaHpBuff, 103, "eFood_Arena_HpBuff")                    \
  X(FoodRaidAtkBuff, 104, "eFood_Raid_AtkBuff")                    \
  X(FoodRaidDefBuff, 105, "eFood_Raid_DefBuff")                    \
  X(FoodRaidHpBuff, 106, "eFood_Raid_HpBuff")                      \
  X(FoodAtkBuff, 107, "eFood_AtkBuff")                             \
  X(FoodDefBuff, 108, "eFood_DefBuff")                             \
  X(FoodHpBuff, 109, "eFood_HpBuff")                               \
  X(FoodRockAtkBuff, 110, "eFood_Rock_AtkBuff")                    \
  X(FoodRockDefBuff, 111, "eFood_Rock_DefBuff")                    \
  X(FoodRockHpBuff, 112, "eFood_Rock_HpBuff")                      \
  X(FoodScissorAtkBuff, 113, "eFood_Scissor_AtkBuff")              \
  X(FoodScissorDefBuff, 114, "eFood_Scissor_DefBuff")              \
  X(FoodScissorHpBuff, 115, "eFood_Scissor_HpBuff")                \
  X(FoodPaperAtkBuff, 116, "eFood_Paper_AtkBuff")                  \
  X(FoodPaperDefBuff, 117, "eFood_Paper_DefBuff")                  \
  X(FoodPaperHpBuff, 118, "eFood_Paper_HpBuff")                    \
  X(FoodCharExp, 119, "eFood_Char_Exp")

/// What a consumable does. Foods share the range, from 101.
enum class ConsumeType { CORVANE_CONSUME_TYPES(CORVANE_ENUMERATOR) };

/// The currency that a resource item adds to when it is used; nothing for the other consumables.
[[nodiscard]] constexpr std::optional<eCashType> resourceCash(ConsumeType type) {
  // Cases pair the enums by name, so their numbers need not agree.
  switch (type) {
    case ConsumeType::Gold: return eCashType::Gold;
    case ConsumeType::RedStone: return eCashType::RedStone;
    case ConsumeType::BlueStone: return eCashType::BlueStone;
    case ConsumeType::YellowStone: return eCashType::YellowStone;
    case ConsumeType::Energy: return eCashType::Energy;
    // This type and ArenaTicket are 28 and 29, outside the 8 to 12 run of the cases above, so a
    // range test on that run would miss them.
    case ConsumeType::WorldEnergy: return eCashType::WorldEnergy;
    case ConsumeType::ArenaTicket: return eCashType::ArenaTicket;
    // Also catches numbers without an enumerator, such as 50 cast by toEnum. A new resource type
    // without its own case ends here too, and the compiler's usual missing-case warning stays
    // silent because of the default.
    default: return std::nullopt;
  }
}
