#include "battle/screens/screens.h"

#include "battle/screens/layers/arena_layer.h"
#include "battle/screens/layers/battle_layer.h"
#include "battle/screens/layers/game_layer.h"
#include "battle/screens/layers/raid_layer.h"
#include "battle/screens/layers/test_layer.h"

void registerBattleScreens(LobbyScreens& /*screens*/) {
  FieldLayers& layers = fieldLayers();
  layers.stage = [] { return engine::create<GameLayer>(); };
  layers.arena = [] { return engine::create<ArenaLayer>(); };
  layers.school = [] { return engine::create<BattleLayer>(); };
  layers.raid = [] { return engine::create<RaidLayer>(); };
  layers.preview = [] { return engine::create<TestLayer>(); };
}
