/*
 * Enters a normal battle by a stage start request, then replaces its content with waves that a
 * test writes as JSON. The constructor builds the deck and waits for the scene; `load` clears the
 * fighters and restarts the manager on the new script, and `play` also waits until the battle is
 * in progress.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "battle/flow/events/game_action_manager.h"
#include "battle/flow/stage/game_default_mode.h"
#include "net/requests/stages/network_stage.h"
#include "player/cards/game_inventory.h"
#include "player/item_manager.h"
#include "support/battle_view.h"
#include "support/json.h"

inline constexpr StageId kStage = 10001;
/// An enemy who stands still, out of the players' way and too strong for them.
inline constexpr std::string_view kDummy = R"(["spawn_npc_lv", 20401, 0, 6, 30, 400, -100, 400, -100, "", "dummy"])";

// Doubled braces are literal ones in fmt, so the events `["a"]` become `[{"event": [["a"]]}]`.
// Several events, or several waves given to `load`, need commas between them.
inline std::string waveOf(std::string_view events) {
  return fmt::format(R"([{{"event": [{}]}}])", events);
}

inline const std::vector<DataId> kStarterDeck{10101, 10201, 10301, 10401};

/// A stage that the server has started, played by a script of the test's.
struct ScriptedStage : Player {
  explicit ScriptedStage(engine::Size frameSize = {1280, 720}, const std::vector<DataId>& cards = kStarterDeck)
      : Player{Account::afterTutorial(), frameSize} {
    ItemManager& items = *ItemManager::getInstancePtr();
    CardList deck;
    for (const DataId card : cards) deck.push_back(items.CreateItem(card, 1, 1, false));
    items.inventory().setDeck(eDeckSettingType{0}, deck);
    NNetworkStage::getInstancePtr()->Stage_Start_Send(kStage);
    waitForScene(SceneType::NormalPlay);
    // Takes the commands of the start itself out of the record, so that `reports` counts only what
    // comes later.
    takeCommands();
  }

  // The settings are pasted straight behind the `Spawn_Pos` array, so text that is not empty must
  // begin with a comma, as in `, "key": 1`.
  void load(std::string_view waves, std::string_view settings = "") {
    fighters().StageClear();
    manager().Start();
    manager().LoadJson(json(fmt::format(R"({{"time_event": [{}], "Battle_Y_Pos": [0, -250],
        "Spawn_Pos": [[-200, -100], [-400, -20], [-400, -220], [-520, -120]] {}}})",
                                        waves, settings)),
                       false);
  }

  void play(std::string_view waves, std::string_view settings = "") {
    load(waves, settings);
    waitForState(*this, eGame_Play_Type::Progress);
    step(2);
  }

  void runEvent(std::string_view command) { GameActionManager::GuideRunGameAction(&mode(), json(command)); }
  [[nodiscard]] GameDefaultMode& mode() const { return battleMode<GameDefaultMode>(*this); }
  [[nodiscard]] GamePlayManager& manager() const { return *mode().playManager(); }
  // Counting also takes the commands, so a second call sees only those recorded since the first.
  [[nodiscard]] int reports() {
    return static_cast<int>(std::ranges::count(takeCommands(), CommandId::StageReward.name));
  }

  // Both points are in the coordinates of the game tier, and `to` becomes the current location.
  [[nodiscard]] engine::Touch touch(engine::Vec2 from, engine::Vec2 to) const {
    const engine::Node& field = *layer().tier(LayerTier::Game);
    return {.location = field.toWorld(to), .start = field.toWorld(from)};
  }
};
