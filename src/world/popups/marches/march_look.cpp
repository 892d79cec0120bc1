/*
 * Gives marches their look in the popups: a localised name and a walking figure, both found by the
 * kind's index. The name goes through a fixed table of string keys kept here, while the figure's
 * picture comes from the game constants. Each function checks the index against its own table, so
 * a kind beyond it gets an empty name or no figure.
 */
#include "world/popups/marches/march_look.h"

#include <array>
#include <limits>
#include <string_view>

#include "data/string_table.h"
#include "player/game_db/data_default.h"
#include "world/map/quads/ani_move_char.h"

namespace {

// At 0.05 seconds a frame, the figure runs through 20 frames a second.
constexpr float kFrameSeconds = 0.05F;

/// The string keys of the kinds, by kind. Their spelling is that of the string table.
constexpr std::array<std::string_view, kWorldMoveCount> kKindKeys{
    "eWorld_Move_Nove",
    "eWorld_Move_Attack",
    "eWorld_Move_ReturnWin",
    "eWorld_Move_ReturnLose",
    "eWorld_Move_CollectMove",
    "eWorld_Move_CollectReturn",
    "eWorld_Move_CollectFail",
    "eWorld_Move_RaidMove",
    "eWorld_Move_RaidReturn",
    "eWorld_Move_MusterRequest",
    "eWorld_Move_MusterSupport",
    "eWorld_Move_MusterMoveWait",
    "eWorld_Move_MusterAttackMove",
    "eWorld_Move_MusterReturnWin",
    "eWorld_Move_MusterReturnLose",
    "eWorld_Move_ReconMove",
    "eWorld_Move_ReconReturn",
    "eWorld_Move_TransportMove",
    "eWorld_Move_TranportReturn",
    "eWorld_Move_Collecting",
    "eWorld_Move_MonsterMove",
    "eWorld_Move_MonsterReturnWin",
    "eWorld_Move_MonsterReturnLose",
    "eWorld_Move_AttackRollback",
    "eWorld_Move_MusterAttackRollback",
    "eWorld_Move_MusterSupportRollback",
    "eWorld_Move_RaidRollback",
    "eWorld_Move_TransportRollback",
    "eWorld_Move_CollectRollback",
    "eWorld_Move_BackstreetMusterRequest",
    "eWorld_Move_BackstreetSupport",
    "eWorld_Move_BackstreetMoveWait",
    "eWorld_Move_BackstreetAttackMove",
    "eWorld_Move_BackstreetReturnWin",
    "eWorld_Move_BackstreetReturnLose",
    "eWorld_Move_BackstreetAttackRollback",
    "eWorld_Move_BackstreetSupportRollback",
    "eWorld_Move_MonsterRollback",
    "eWorld_Move_SchoolMusterRequest",
    "eWorld_Move_SchoolSupport",
    "eWorld_Move_SchoolMoveWait",
    "eWorld_Move_SchoolAttackMove",
    "eWorld_Move_SchoolOccupying",
    "eWorld_Move_SchoolOccupySupport",
    "eWorld_Move_SchoolReturnWin",
    "eWorld_Move_SchoolReturnLose",
    "eWorld_Move_SchoolReturnInjury",
    "eWorld_Move_SchoolAttackRollback",
    "eWorld_Move_SchoolSupportRollback",
    "eWorld_Move_SchoolOccupyReturn",
};

}  // namespace

// The kind's index is the position in the key table, so index 1 gives the key of Attack. The table
// must keep the order of the enum, and a kind added without a key leaves an empty entry at its
// end.
std::string marchKindName(eWorld_Move kind) {
  const std::size_t index = toIndex(kind);
  return index < kKindKeys.size() ? localText(kKindKeys[index]) : std::string{};
}

AniMoveChar* setMarchFigure(engine::Node* holder, eWorld_Move kind) {
  if (!holder) return nullptr;
  // Emptying comes before the picture check, so a holder reused for a kind without a picture does
  // not keep the former figure.
  holder->removeAllChildren();
  const auto& pictures = gameConstants().worldMoveAniFile;
  const std::size_t index = toIndex(kind);
  if (index >= pictures.size() || pictures[index].empty()) return nullptr;
  auto* figure = holder->add<AniMoveChar>();
  figure->CreateTexture(pictures[index]);
  figure->CreateAniSprite({0, 0}, kFrameSeconds);
  // It walks for as long as the screen shows it.
  figure->lifetime = std::numeric_limits<float>::infinity();
  // The holder has the figure as its child, and the next call for the same holder removes it, so
  // the pointer should not be kept beyond that.
  return figure;
}
