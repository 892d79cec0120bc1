/*
 * Shows a resource field as idle or worked, with an effect that tells whose march is there.
 * `gathering` drives both: `SetCollectArrowData` fills it, `InitData` empties it, and
 * `SetAnimation` turns it into a look. A user id of 0 means that nobody gathers.
 */
#include "world/map/objects/world_resource.h"

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/world.h"
#include "world/map/model/arrow_data.h"
#include "world/map/model/own_guild.h"

namespace {

std::string_view ownerEffectOf(UserId gatherer) {
  if (gatherer == 0) return {};
  // Tested before the guild, so the player's own march gets its own effect whatever the member
  // list holds.
  if (gatherer == ownAvata().userId) return "worldmap_mine_me";
  return own_guild::hasMember(gatherer) ? "worldmap_mine_alliance" : "worldmap_mine_enemy";
}

}  // namespace

const DataCollectResource* WorldResource::row() const {
  const auto rows = gameTables().all<DataCollectResource>();
  const auto found = std::ranges::find_if(rows, [this](const DataCollectResource& row) {
    return row.resourceKind == data_.kind && row.resourceVariant == data_.level;
  });
  return found == rows.end() ? nullptr : &*found;
}

void WorldResource::CreateSpine() {
  const DataCollectResource* look = row();
  // Without a table row there is no animation prefix, so no skeleton is built.
  if (!look) return;
  animationPrefix_ = look->animationPrefix;
  setSkeleton(kSharedSkeleton);
  SetAnimation();
}

void WorldResource::SetCollectArrowData(const CArrowData& march) {
  // With 30 of 120 seconds left and a reserve of 1000, the share is 30 * 1000 / 120 = 250.
  // Multiplying first keeps the fraction, and 64 bits hold products such as 3600 * 1000000. A
  // march with no total time gets 0 instead of a division by zero.
  const int64_t share =
      march.totalSeconds == 0 ? 0 : int64_t{march.remainingSeconds} * data_.reserve / march.totalSeconds;
  gathering = {.marchId = march.id,
               .userId = march.ownerId,
               .name = march.ownerName,
               .battlePoint = march.battlePoint,
               .level = march.targetLevel,
               .shareLeft = static_cast<int>(share),
               .remainingSeconds = march.remainingSeconds,
               .totalSeconds = march.totalSeconds};
  data_.gatheringAmount = march.amount;
  SetAnimation();
}

void WorldResource::InitData() {
  gathering = {};
  SetAnimation();
}

void WorldResource::SetAnimation() {
  play(animationPrefix_ + (gathering.userId != 0 ? "work" : "idle"));
  IdentifyEffect();
}

void WorldResource::IdentifyEffect() {
  const std::string_view effect = ownerEffectOf(gathering.userId);
  // Repeated calls for the same side leave the running effect alone instead of starting it again.
  if (effect == ownerEffectName_) return;
  ownerEffectName_ = effect;
  setEffect(ownerEffect_, effect);
}
