#pragma once

#include <fmt/format.h>

#include <algorithm>

#include "battle/actors/manager/character_manager.h"
#include "battle/flow/game_mode.h"
#include "battle/flow/play/game_play_manager.h"
#include "engine/storage/files.h"
#include "server/rules.h"
#include "server/stages/stages.h"
#include "support/json.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"

/// An account that has cleared the first stages, the first with three stars and the others with that many.
inline Account accountWithClears(int count, int stars = 3) {
  return Account::afterTutorial().with([=](server::User& user) {
    for (int stage = 1; stage <= count; ++stage) server::recordClear(user, static_cast<StageId>(10000 + stage), stars);
  });
}

/// Goes from the lobby to the chapter map and starts stage 1-2, which a player after the tutorial may play.
inline void startTheSecondStage(Player& player) {
  player.tap("button_stage");
  player.waitFor("name_chapter");
  player.run(1s);
  player.tap("stage_2 > button_select");
  player.waitFor("button_start");
  player.run(0.5s);
  player.tap("button_start");
  player.waitForScene(SceneType::NormalPlay);
}

/// A player who stands on the chapter map. Files that a test writes to `dataDir()` count as content.
struct Campaigner : Player {
  explicit Campaigner(const Account& account = Account::afterTutorial(), engine::Size frameSize = {1280, 720})
      : Player{account, frameSize} {
    engine::Files::instance().addSearchPath(dataDir().path(), engine::Files::Priority::First);
    goToMap();
  }

  void goToMap() {
    settle();
    if (!sees("name_chapter")) tap("button_stage");
    waitFor("name_chapter");
    run(1s);
  }

  /// By its number in the chapter on show.
  void openStage(int number) {
    tap(fmt::format("stage_{} > button_select", number));
    waitFor("button_start");
    run(0.5s);
  }

  /// Starts the open stage, which is 1-2, and plays it by a script of one wave with these events.
  void fight(std::string_view events) {
    const std::string script = fmt::format(R"({{"BG": "bg_schoolyard", "Battle_Y_Pos": [0, -250],
        "Spawn_Pos": [[-200, -100], [-400, -20], [-400, -220], [-520, -120]],
        "time_event": [[{{"next_time": 0.5, "event": [{}]}}]]}})",
                                           events);
    tap("button_start");
    waitForScene(SceneType::NormalPlay);
    CharacterManager::getInstancePtr()->StageClear();
    GamePlayManager& manager = *layer().gameMode()->playManager();
    manager.Start();
    manager.LoadJson(json(script), false);
  }

  /// Wins the open stage against `kPunk`, and leaves its result for the chapter map.
  void winAndLeave() {
    fight(kPunk);
    waitFor("Button_ok", 90s);
    run(4s);
    tap("Button_ok");
    waitFor("name_chapter");
  }

  /// How often the server has run that command since the last look.
  [[nodiscard]] int sent(const CommandId& command) {
    return static_cast<int>(std::ranges::count(takeCommands(), command.name));
  }

  /// An enemy whom the starters beat by themselves.
  static constexpr std::string_view kPunk = R"(["spawn_npc", 20101, 1, 1, 300, -100, 100, -100, "", "melee"])";
};
