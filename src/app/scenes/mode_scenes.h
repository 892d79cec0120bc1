#pragma once

#include "app/scene_base.h"

class GameMode;

/// A shell around a game mode, which makes the scene's layer and runs its frame. Without a mode the scene only runs the
/// frame's tail.
class ModeScene : public SceneBase {
 public:
  void Start() override;
  void Clear() override;
  void AppBack() override;
  void update(float dt) final;

  /// Null when the mode could not be made.
  [[nodiscard]] GameMode* mode() const;

 protected:
  /// Null is ignored.
  void setMode(GameMode* mode);
  /// Passes touches on to the mode, without swallowing them.
  void listenForTouches();
  void placeModeLayer();

 private:
  engine::Weak<GameMode> mode_;
};

class SceneLobby : public ModeScene {
 public:
  bool init() override;
  void Start() override;
};

/// A stage battle.
class SceneNormalPlay : public ModeScene {
 public:
  bool init() override;
  void SetLayerPos() override { placeModeLayer(); }
  void AppPause() override;
};

/// The battle of `GameStatic::m_nBattleModeType`. It runs in fixed steps, so that it comes out the same everywhere.
class SceneBattlePlay : public ModeScene {
 public:
  bool init() override;
  void Clear() override;
};

class SceneCardMode : public ModeScene {
 public:
  bool init() override;
  void SetLayerPos() override { placeModeLayer(); }
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): the back key ends the app here; the mode's own is not asked.
  void AppBack() override { SceneBase::AppBack(); }
};

/// A simulated battle without fixed steps. No scene number builds it.
class SceneRaidPlay : public ModeScene {
 public:
  bool init() override;
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): the back key ends the app here; the mode's own is not asked.
  void AppBack() override { SceneBase::AppBack(); }
};
