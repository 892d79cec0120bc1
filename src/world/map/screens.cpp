/*
 * Registers the world view and fills the table of hooks through which map objects are made and
 * changed. The makers build an object from its record, and the other hooks reach an existing one
 * either by tile or as a plain WorldObject that they cast to the kind they need. A missing object
 * or one of another kind is passed over, or answered with false or null. The hooks capture
 * nothing, so they look up the world's objects anew at each call.
 */
#include "world/map/screens.h"

#include <utility>

#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lobby/lobby_screens.h"
#include "world/map/labels/game_avata_name_bar_ui.h"
#include "world/map/labels/game_battle_result_ui.h"
#include "world/map/model/world_map_hooks.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_back_street.h"
#include "world/map/objects/world_boss.h"
#include "world/map/objects/world_main_fort.h"
#include "world/map/objects/world_monster.h"
#include "world/map/objects/world_resource.h"
#include "world/map/screen/game_world_boss_damage_ui.h"
#include "world/map/screen/game_world_map.h"

namespace {

constexpr float kNameTagScale = 0.9f;

NWorldObjMgr& world() {
  return *NWorldObjMgr::getInstancePtr();
}

// Builds the pair of functions for one kind of object: one makes it with its skeleton, the other
// writes a new record into an existing one.
template <class Kind, class Record>
WorldObjectMaker<Record> makerOf() {
  return {
      .make = [](const Record& record) -> engine::Ref<WorldObject> {
        const auto object = engine::make<Kind>(record);
        object->CreateSpine();
        return object;
      },
      .update =
          [](WorldObject& object, const Record& record) {
            auto* kind = dynamic_cast<Kind*>(&object);
            // False tells the caller that the object is of another kind and was left untouched.
            if (!kind) return false;
            // Chosen at compile time: a kind that has ChangeObjectData for this record gets it,
            // and the others get SetObjectData.
            if constexpr (requires { kind->ChangeObjectData(record); }) {
              kind->ChangeObjectData(record);
            } else {
              kind->SetObjectData(record);
            }
            return true;
          },
  };
}

template <class Label>
MadeNode<Label> made(engine::Ref<Label> node) {
  return {node, node};
}

// Needs a boss with a parent, because the damage label is put there. The new value is stored and
// shown even when it is no lower, but then no label appears.
void hurtBoss(WorldBoss& boss, int hp) {
  const int before = std::exchange(boss.data().hp, hp);
  boss.SetUI();
  if (hp >= before) return;
  // Damage is a share of kFullHp, not of what was left: losing a quarter of kFullHp shows 25. The
  // fraction is cut off, so a loss of half a percent shows 0.
  const float share = (static_cast<float>(before) - static_cast<float>(hp)) / CBossData::kFullHp;
  GameWorldBossDamageUI::showOn(*boss.parent(), boss.position(), 0, static_cast<int>(share * 100));
}

}  // namespace

void registerWorldMapScreens(LobbyScreens& screens) {
  registerWorldMapObjects();
  screens.addView<GameWorldMap>(LobbyView::World);
}

void registerWorldMapObjects() {
  WorldMapHooks& hooks = worldMapHooks();
  hooks.boss = makerOf<WorldBoss, CBossData>();
  hooks.monster = makerOf<WorldMonster, CMonsterData>();
  hooks.field = makerOf<WorldResource, CRssData>();
  hooks.backStreet = makerOf<WorldBackStreet, CBackStreetData>();
  hooks.fort = [](const DataOccupation& row) -> engine::Ref<WorldObject> {
    const auto fort = engine::make<WorldMainFort>(row);
    fort->CreateSpine();
    return fort;
  };

  hooks.changeFort = [](WorldObject& object, const std::function<void(CFortData&)>& change) {
    auto* fort = dynamic_cast<WorldMainFort*>(&object);
    if (!fort) return;
    // The change edits the fort's own record in place, and DataUpdate must follow it to work on
    // the new values.
    change(fort->data());
    fort->DataUpdate();
  };
  hooks.fieldRecord = [](WorldObject& object) -> CRssData* {
    auto* field = dynamic_cast<WorldResource*>(&object);
    // Points into the object itself, so it must not be kept longer than the object.
    return field ? &field->data() : nullptr;
  };
  hooks.gathersOn = [](WorldObject& object, UserId gatherer) {
    const auto* field = dynamic_cast<const WorldResource*>(&object);
    return field && field->gathering.userId == gatherer;
  };
  hooks.startGathering = [](WorldObject& object, const CArrowData& march) {
    if (auto* field = dynamic_cast<WorldResource*>(&object)) field->SetCollectArrowData(march);
  };
  hooks.endGathering = [](WorldObject& object) {
    if (auto* field = dynamic_cast<WorldResource*>(&object)) field->InitData();
  };

  hooks.nameTag = [] {
    const auto tag = CGameUI::CreateUI<GameAvataNameBarUI>(nullptr);
    tag->setScale(kNameTagScale);
    return made(tag);
  };
  hooks.battlePanel = [] { return made(CGameUI::CreateUI<GameBattleResultUI>(nullptr)); };
  hooks.showsWorld = [] { return BaseLayer::m_LayerState == LobbyView::World; };

  hooks.hitBoss = [](engine::Vec2 tile, int hp) {
    auto* boss = world().find<WorldBoss>(tile);
    // A boss that is not on a node is skipped entirely, its stored hp included.
    if (boss && boss->parent()) hurtBoss(*boss, hp);
  };
  hooks.beatBoss = [](engine::Vec2 tile) {
    if (auto* boss = world().find<WorldBoss>(tile)) boss->RunDeadAni();
  };
  hooks.beatMonster = [](engine::Vec2 tile) {
    if (auto* monster = world().find<WorldMonster>(tile)) monster->RunDeadAni();
  };
  hooks.changeField = [](engine::Vec2 tile, int reserve, int gathered) {
    auto* field = world().find<WorldResource>(tile);
    if (!field) return;
    field->data().reserve = reserve;
    field->data().gatheringAmount = gathered;
    // Comes last, so that it runs with both new amounts in place.
    field->SetAnimation();
  };
}
