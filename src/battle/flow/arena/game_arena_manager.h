#pragma once

#include <optional>

#include "battle/flow/play/show_play_manager.h"

enum class ArenaResult;
struct EventSpawnArenaHero;

/// The flow of an arena match: up to three waves of both decks, until a side is beaten or the time is up. The result
/// goes to the server, and the layer changes the state to OverPopup when it has been taken.
class GameArenaManager : public ShowPlayManager {
 public:
  /// Seconds, after which the match is drawn.
  static constexpr float kMatchTime = 300;

  using ShowPlayManager::ShowPlayManager;

  /// Seeds the generator from the clock, so that no two matches are alike.
  void Init() override;

 protected:
  /// The spawns of each array of commands take their side's deck from its start.
  [[nodiscard]] EventList MakeEventList(Reply commands) override;
  void adaptEvent(GameEvent& event) override;

  void Play_Progress(float dt) override;
  void Play_Over(float dt) override;
  void Play_OverPopup(float dt) override;

  void Set_Ready() override;
  void Set_Progress() override;
  void Set_Over() override;
  void Set_OverPopup() override { clock_ = 0; }

 private:
  void SetArenaHero(EventSpawnArenaHero& spawn);
  /// Nothing while both sides have fighters.
  [[nodiscard]] static std::optional<ArenaResult> ArenaClearCheck();
  /// Calls the next wave early for a side that is running out of fighters.
  void CharterWaveCheck();
  void startNextWave();

  float waveTime_ = 0;
  size_t ownSpawns_ = 0;
  size_t opponentSpawns_ = 0;
};
