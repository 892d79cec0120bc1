/*
 * Holds the fixed table that turns an errand and a leg into the move the client is told, along
 * with the push for the homecoming. Rows stand in the order of Errand and columns in the order of
 * Leg, and a row is picked by number alone, so a new value in either enum needs its entry at the
 * same position. None marks a leg that has no move for that errand. A row that lists eight moves
 * leaves the ninth, Withdrawn, at the enum's zero value, as with Attack or Garrison.
 */
#include "server/world/errand.h"

namespace server {
namespace {

using enum eWorld_Move;

// clang-format off
constexpr ErrandTraits kTraits[] = {
    // Mustering, Joining, Waiting,   Outbound, Staying,   Won, Lost, Recalled, Withdrawn
    /* Attack */     {{None, None, None,   Attack, None,   ReturnWin, ReturnLose, AttackRollback},
                      PushType::WorldCharReturnAttack},
    /* Gather */     {{None, None, None,   CollectMove, Collecting,   CollectReturn, CollectFail, CollectRollback},
                      PushType::WorldCharReturnCollecting},
    /* Raid */       {{None, None, None,   RaidMove, None,   RaidReturn, RaidReturn, RaidRollback},
                      PushType::WorldCharReturnBossRaid},
    /* Hunt */       {{None, None, None,   MonsterMove, None,   MonsterReturnWin, MonsterReturnLose, MonsterRollback},
                      PushType::WorldCharReturnMonster},
    /* Transport */  {{None, None, None,   TransportMove, None,   TransportReturn, None, TransportRollback},
                      PushType::WorldCharReturnAttack},
    /* Rally */      {{MusterRequest, MusterSupport, MusterMoveWait,   MusterAttackMove, None,
                       MusterReturnWin, MusterReturnLose, MusterAttackRollback, MusterSupportRollback},
                      PushType::WorldCharReturnGathering},
    /* BackStreet */ {{BackstreetMusterRequest, BackstreetSupport, BackstreetMoveWait,   BackstreetAttackMove, None,
                       BackstreetReturnWin, BackstreetReturnLose, BackstreetAttackRollback, BackstreetSupportRollback},
                      PushType::WorldCharReturnGathering},
    /* Siege */      {{SchoolMusterRequest, SchoolSupport, SchoolMoveWait,   SchoolAttackMove, None,
                       SchoolReturnWin, SchoolReturnLose, SchoolAttackRollback, SchoolSupportRollback},
                      PushType::SchoolInjuredCharReturnGathering},
    /* Reinforce */  {{None, MusterSupport, MusterMoveWait,   None, None,
                       MusterReturnWin, MusterReturnLose, None, MusterSupportRollback},
                      PushType::WorldCharReturnGathering},
    /* Garrison */   {{None, None, None,   SchoolOccupySupport, SchoolOccupying,
                       SchoolOccupyReturn, SchoolReturnInjury, SchoolSupportRollback},
                      PushType::SchoolReturnComplete},
};
// clang-format on

}  // namespace

// The stored number is the row: Errand::Raid is 2 and gives the third row, whose Outbound move is
// RaidMove.
const ErrandTraits& traitsOf(Errand errand) {
  return kTraits[toIndex(errand)];
}

}  // namespace server
