#pragma once

#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/events/game_event.h"
#include "data/reply.h"
#include "registry/ids.h"
#include "registry/play_state.h"
#include "registry/stage_conditions.h"
#include "ui/framework/layer/layer_hooks.h"

class FieldMode;
struct DataStageSettingInfo;

/// Events that run together, some seconds into their wave.
struct GameTimeEvent {
  float time = 0;
  std::vector<std::unique_ptr<GameEvent>> events;
};

/// What moves a script's waves on.
enum class ScrollMode { Time = 0, Scroll = 1, Campus = 2 };

/// The state machine of one battle. It reads the script (docs/battles.md), fires its waves and keeps the clocks; each
/// kind of battle fills in the handlers that its flow needs. The state itself is `GameStatic::m_nPlayState`.
class GamePlayManager : public LayerPlayManager {
 public:
  static constexpr int kStarCount = 3;
  static constexpr int kSpawnPositionCount = 4;
  static constexpr float kDefaultStarTime = 120;

  static inline float g_cfProcessTime = 0;  ///< Seconds of play.
  static inline bool g_bProcessTime = true;
  static inline float g_cfBattleTime = 0;
  static inline ScrollMode g_nGameScrollMode = ScrollMode::Time;
  static inline int g_cnLoop = 0;  ///< Not 0 when the waves start again in place of a win.
  static inline int g_cfLoopCount = 0;
  static inline float g_cfHpScale = 0;  ///< What each lap adds to the enemies.
  static inline float g_cfAtkScale = 0;
  static inline int g_cnKillCount = 0;
  static inline std::array<bool, kStarCount> g_bStageStar{};
  static inline bool g_bStageDeadChar = false;  ///< The HUD sets it when a player dies.
  static inline bool g_bAutoRepeat = false;
  static inline float g_cfLimitStarTime = kDefaultStarTime;
  static inline float g_cfOverTime = 3.5f;
  static constexpr float g_cfClearTime = 0.25f;
  static constexpr float g_bScrollMovePos = -150;  ///< The line that the players push to scroll the field.

  [[nodiscard]] static bool EnableAutoRepeat() { return true; }
  [[nodiscard]] static bool IsAutoRepeat() { return g_bAutoRepeat; }
  /// Whether the battle has been won or lost.
  [[nodiscard]] static bool isDecided();
  /// The script of a story stage.
  [[nodiscard]] static std::string stageFile(StageId stage);

  explicit GamePlayManager(FieldMode& mode);
  virtual ~GamePlayManager();
  GamePlayManager(const GamePlayManager&) = delete;
  GamePlayManager& operator=(const GamePlayManager&) = delete;

  /// Forgets the battle before, and prepares a new one.
  void Start();
  /// Loads the script and dresses the field. False when there is nothing to play.
  [[nodiscard]] virtual bool SetStage() = 0;
  virtual void Init();
  virtual void Clear();

  /// Runs the present state's handler, unless a close-up has halted the battle.
  void update(float dt);
  /// Enters a state, even the present one. Nothing for what is not one of the fourteen.
  void ChagneState(eGame_Play_Type state) final;
  [[nodiscard]] bool isStageManager() const override { return false; }
  void DeadEnemy() { ++g_cnKillCount; }

  // The limit timer

  struct Limit {
    bool running = false;
    bool endWins = false;  ///< Otherwise its end loses the battle.
    float secondsLeft = 0;
  };
  void SetLimitTimer(bool endWins, float seconds) { limit_ = {true, endWins, seconds}; }
  void PauseLimitTime() { limit_.running = false; }
  [[nodiscard]] const Limit& limitTimer() const { return limit_; }

  // The script. Each loader gives false, and changes nothing, for a file that is missing or malformed.

  /// With `reload` only the waves are read, and appended.
  bool LoadData(StageId stage, bool reload);
  bool LoadJsonFileData(std::string_view path, bool reload);
  void LoadJson(Reply script, bool reload);

  using Wave = std::list<GameTimeEvent>;
  /// Units leave their wave as they fire.
  [[nodiscard]] const std::vector<Wave>& waves() const { return waves_; }
  [[nodiscard]] int waveIndex() const { return waveIndex_; }
  /// How many "UiNextWave" events have been read.
  [[nodiscard]] int waveNoticeCount() const { return waveNoticeCount_; }
  [[nodiscard]] const std::array<engine::Vec2, kSpawnPositionCount>& spawnPositions() const { return spawnPositions_; }

  // Stars

  /// Null outside story stages, and for a stage without a row.
  [[nodiscard]] const DataStageSettingInfo* stageSetting() const { return stageSetting_; }
  [[nodiscard]] bool isSpecialMet() const { return specialMet_; }
  /// Whether the battle, as it stands, earns that star.
  [[nodiscard]] bool StageGetStar(StarCondition kind) const;

 protected:
  using EventList = std::vector<std::unique_ptr<GameEvent>>;

  /// Builds the events of one array of commands.
  [[nodiscard]] virtual EventList MakeEventList(Reply commands);
  /// Lets a kind of battle change each event as it is read, before it loads what it needs.
  virtual void adaptEvent(GameEvent& /*event*/) {}

  // Each frame of a state.
  virtual void Play_None(float dt);
  virtual void Play_Wait(float /*dt*/) {}
  virtual void Play_Ready(float /*dt*/) {}
  virtual void Play_Progress(float /*dt*/) {}
  virtual void Play_Over(float /*dt*/) {}
  virtual void Play_OverPopup(float /*dt*/) {}
  virtual void Play_Clear(float /*dt*/) {}
  virtual void Play_ClearWait(float /*dt*/) {}

  // The entry into a state.
  virtual void Set_Ready() {}
  virtual void Set_Scenario() {}
  virtual void Set_EndScenario() {}
  virtual void Set_Tuto() {}
  virtual void Set_TutoRun() {}
  virtual void Set_Progress() {}
  virtual void Set_Over() {}
  virtual void Set_OverPopup() {}
  virtual void Set_Clear() {}
  virtual void Set_ClearWait() {}
  virtual void Set_Reward() {}
  virtual void Set_GotoLobby() {}

  /// Runs the wave clock of the script's scroll mode.
  virtual void GameEventUpdate(float dt);
  void BattleTimeUpdate(float dt);
  virtual void BattleScrollUpdate(float /*dt*/) {}
  /// Runs the units of the present wave that the clock has passed.
  void fireDueUnits();
  void runReadyEvents();
  /// False for a wave that the script lacks.
  [[nodiscard]] bool waveHasUnits() const;
  /// Adds to the seconds of play, while they count.
  static void countProcessTime(float dt);
  void showBackground(std::string_view name) const;
  /// Takes the stage's row, and finds out whether its special condition holds.
  void InitSpecialMode(const DataStageSettingInfo* setting);

  FieldMode& mode_;
  std::string music_;
  std::string background_;
  std::vector<Wave> waves_;
  int waveIndex_ = 0;
  float clock_ = 0;  ///< Of the wave, or of the state once the battle is decided.
  Limit limit_;

 private:
  void LoadTimeEvent(Reply waves);
  [[nodiscard]] Wave LoadUnitTimeEventEvent(Reply units);
  void LoadSpawnPos(Reply points);
  void loadField(Reply script);

  [[nodiscard]] static bool Star_All_Live();
  [[nodiscard]] static bool Star_Time_Limit();
  [[nodiscard]] bool Star_Vip_ProTect() const;
  [[nodiscard]] static bool Star_Special_StageClear();
  [[nodiscard]] bool Star_Special_CharID() const;

  EventList readyEvents_;
  std::array<engine::Vec2, kSpawnPositionCount> spawnPositions_{};
  int waveNoticeCount_ = 0;
  const DataStageSettingInfo* stageSetting_ = nullptr;
  bool specialMet_ = false;
};
