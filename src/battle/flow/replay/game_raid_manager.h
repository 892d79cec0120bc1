#pragma once

#include <memory>

#include "battle/flow/play/show_play_manager.h"

class PostDetailRaid;
struct EventSpawnHeroLevel;
struct EventSpawnNpc;

/// The flow of a replayed raid. The script stages the fight with the report's raiders and boss, and ends it by changing
/// to Progress, which lasts one frame; the report's outcome and the way back to the lobby follow.
class GameRaidManager : public ShowPlayManager {
 public:
  using ShowPlayManager::ShowPlayManager;

  /// Also false when the mail's current report is not a raid's.
  [[nodiscard]] bool SetStage() override;

 protected:
  void adaptEvent(GameEvent& event) override;
  /// Each boss has its own.
  [[nodiscard]] std::string backgroundName() const override;

  void Play_Progress(float dt) override;
  void Play_Over(float dt) override;

  void Set_Progress() override;
  void Set_Over() override;

 private:
  void ChangeScriptData();

  std::shared_ptr<const PostDetailRaid> report_;
  // Only while the script is being read.
  std::vector<EventSpawnHeroLevel*> raiderSpawns_;
  EventSpawnNpc* bossSpawn_ = nullptr;
};
