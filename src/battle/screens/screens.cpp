/*
 * Connects the battle's screens to the places that create them on demand. Views and popups are
 * registered by id, the scenario and the tutorial go into layer hooks, and each kind of battle
 * gets a factory in the shared field layers. This has to run before any of these entries is used.
 */
#include "battle/screens/screens.h"

#include "battle/screens/layers/arena_layer.h"
#include "battle/screens/layers/battle_layer.h"
#include "battle/screens/layers/game_layer.h"
#include "battle/screens/layers/raid_layer.h"
#include "battle/screens/layers/test_layer.h"
#include "battle/screens/selection/game_stage_select_popup.h"
#include "battle/screens/selection/game_stage_select_ui.h"
#include "battle/screens/story/game_guide_cut_in.h"
#include "battle/screens/story/game_in_game_tuto.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerBattleScreens(LobbyScreens& screens) {
  screens.addView<GameStageSelectUI>(LobbyView::StageSelect);
  screens.addPopup<GameStageSelectPopup>(PopupId::StageSelect);
  screens.addPopup<GameGuideCutIn>(PopupId::GuideCutIn);
  layerHooks().scenario = LobbyScreens::factory<GameScenarioUI>();
  layerHooks().tutorial = LobbyScreens::factory<GameInGameTuto>();

  FieldLayers& layers = fieldLayers();
  // These are factories, so no layer is made here; each call creates one. Note that school yields
  // a BattleLayer and preview a TestLayer.
  layers.stage = [] { return engine::create<GameLayer>(); };
  layers.arena = [] { return engine::create<ArenaLayer>(); };
  layers.school = [] { return engine::create<BattleLayer>(); };
  layers.raid = [] { return engine::create<RaidLayer>(); };
  layers.preview = [] { return engine::create<TestLayer>(); };
}
