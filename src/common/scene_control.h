#pragma once

#include <cstdint>
#include <functional>

#include "common/scene_steps.h"
#include "engine/scene/ref.h"
#include "registry/scene_type.h"

namespace engine {
class Scene;
}  // namespace engine

class SceneBase;
class SceneRoot;

/// Switches between the game's scenes, and handles pause and resume. Game thread only.
class SceneControl {
 public:
  SceneControl() = delete;

  /// Set `GameStatic::m_nBattleModeType` before asking for a scene from `BattlePlay` to `TestPlay`.
  using SCENE_TYPE = SceneType;

  /// The running scene or, once a switch has been asked for, the one to come.
  static inline SceneType m_CurrSceneType = SceneType::Title;
  /// The scene to switch to at the end of this frame.
  static inline SceneType m_NextSceneType = SceneType::None;
  /// When the app went to the background, in Unix seconds; 0 while it has not.
  static inline int32_t g_PausedTime = 0;

  // A number that names no scene is ignored by all three: nothing changes, and a switch asked for earlier still
  // happens.

  /// Asks for a switch at the end of this frame: the form for screens, replies and steps.
  static void NextChangeScene(SceneType type);
  /// Switches at once. Only for the end of a frame, or before the first scene.
  static void ChangeScene(SceneType type);
  /// Tears the running scene down and builds another.
  static void NextScene(SceneType type);

  // What the layers above lend at start-up: the app its scenes (app/register_scenes.cpp), and the services their hooks
  // (fx/scene_hooks.cpp). Safe to do again.

  using Builder = engine::Ref<engine::Scene> (*)();
  /// The builder of a scene. A scene without one is not built: switching to it changes nothing.
  static void addScene(SceneType type, Builder build);
  /// Runs once the running scene has let go of its content, before the next is built.
  static inline std::function<void()> onTearDown;
  /// Runs once the next scene is built and has set the game's speed, before it runs.
  static inline std::function<void(SceneType type)> onBuilt;

  /// The root layer of the running scene; null when there is none, and in the logo scene. The app defines this one
  /// (app/scene_base.cpp).
  [[nodiscard]] static SceneBase* currentScene();
  /// The same, as what this class asks of it.
  [[nodiscard]] static SceneRoot* currentRoot();
  /// `SetSceneStep` on the current scene, whichever that is.
  static void setStep(SceneStep step);
  /// Whether `m_CurrSceneType` is the lobby or a battle that counts: the scenes that stay in touch with the server.
  [[nodiscard]] static bool isOnlineScene();

  // The app defines these five (app/pause_and_resume.cpp): they reach the sounds, the requests and the push channel.

  static void PauseGame();
  static void ResumeGame();
  /// Asks again for what pushes would have brought, unless the push channel is connected.
  static void GameResumeSend();
  /// Reconnects and reloads the whole player state through the relogin scene.
  static void GameReLogin();
  /// Tells the screens to refresh their timers and badges.
  static void GameResumeEvent();

  // Passed on to the current scene.
  static void ResumeSetLayerPos();
  static void AppPause();
  static void AppBack();
};
