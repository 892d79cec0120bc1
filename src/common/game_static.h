#pragma once

#include <json/value.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/reply.h"
#include "engine/scene/geometry.h"
#include "registry/ids.h"
#include "registry/play_state.h"

namespace engine {
class Node;
}

/// The kinds of battle that are not stages.
enum class BattleModeType { Normal = 0, Raid = 1, Arena = 2, Test = 3 };

/// The three numbers in a stage id.
struct StagePlace {
  int mode = 0;     ///< 0 normal, 1 hard
  int chapter = 0;  ///< from 0
  int stage = 0;    ///< 1 to 10

  bool operator==(const StagePlace&) const = default;
};

/// Values that battles, screens and the world map share without owning, and the small functions around them.
/// Points are in design space. Game thread only.
class GameStatic {
 public:
  GameStatic() = delete;

  // Switches, most of them replaced from the default data file.
  static inline bool m_bDebug_Rect = true;
  static inline bool m_bDebug_AiLog = true;
  static inline bool m_bDebug_Sync = true;
  static inline bool m_bGame_Logo = true;
  static inline bool m_bGame_Dialog = false;
  static inline bool m_bShowShop = true;

  // The battlefield, set by each battle mode. Fighters keep within x = ±m_Move_Max_X, and between y = -m_Move_Max_Y
  // and y = m_Move_Max_H. NPCs have a width and a lower edge of their own.
  static inline float m_Move_Max_X = 0;
  static inline float m_Move_Max_Y = 0;
  static inline float m_Move_Max_H = 0;
  static inline float m_Move_Max_Npc_X = 0;
  static inline float m_Move_Max_Npc_Y = 0;
  static inline bool m_bReMovePoint = true;  ///< whether `ScreenRePoint` clamps
  static inline float m_fReMoveTime = 0;
  static inline float m_Add_Max_H = 50;  ///< the margin of `ScreenRePoint`
  static inline float m_Spwan_Stage_Max_y = 74;
  static inline float m_Spwan_Stage_Min_y = -226;
  static inline float m_fBattleGradient = 40;

  // Speed.
  static inline bool m_bOnSpeedMode = true;  ///< the player's choice
  static inline float m_fGameTimeScale = 1;  ///< the scale in force
  static inline float m_fOneSpeedScale = 1;
  static inline float m_fTwoSpeedScale = 1.3f;

  // The battle that runs, or is about to.
  static inline int m_nControlState = 1;
  static inline int m_nStageMode = 0;
  static inline StageId m_nStageModeStage = 0;
  static inline eGame_Play_Type m_nPlayState = eGame_Play_Type::None;
  static inline BattleModeType m_nBattleModeType = BattleModeType::Normal;
  static inline unsigned m_uTestModeTypeID = 0;
  static inline std::string m_strBattleModeStage = "stagedata/AddMode/RaidText.json";
  static inline std::string m_strBattleModeFormation = "DefaultFormation";

  // Where the collection book was left for a test battle.
  static inline int m_nCollactionUid = 0;
  static inline int m_nCollactionGrade = 0;
  static inline int m_nCollactionCategoryType = 0;
  static inline int m_nCollactionTapType = -1;  ///< -1 for none
  static inline engine::Vec2 m_nCollactionScrollOffest;

  /// The id of a stage, in the chosen mode or in a given one. The first stage is 10001.
  [[nodiscard]] static StageId ConvertStage(int chapter, int stage);
  [[nodiscard]] static StageId ConvertStage(int mode, int chapter, int stage);
  /// The inverse of `ConvertStage`.
  [[nodiscard]] static StagePlace StagePassing(StageId id);

  /// A point in window pixels, in the design space of the layers (which scale by the width).
  [[nodiscard]] static engine::Vec2 ReTouchPoint(engine::Vec2 pixel);
  [[nodiscard]] static bool IsScreenIn(engine::Vec2 point, float margin);
  /// Whether a node's position is in or near what the camera sees. False for a node without a parent.
  [[nodiscard]] static bool IsNodeScreenIn(const engine::Node* node);

  /// The nearest point at a height where fighters may spawn.
  [[nodiscard]] static engine::Vec2 ReStagePoint(engine::Vec2 point);
  /// The nearest point where fighters may stand.
  [[nodiscard]] static engine::Vec2 MoveRePoint(engine::Vec2 point);
  /// The same with the NPCs' width.
  [[nodiscard]] static engine::Vec2 NpcMoveRePoint(engine::Vec2 point);
  /// For knock-backs: limits only x, to the NPCs' width.
  [[nodiscard]] static engine::Vec2 NpcNuckBackRePoint(engine::Vec2 point);
  /// `MoveRePoint` with a margin, while `m_bReMovePoint` is set.
  [[nodiscard]] static engine::Vec2 ScreenRePoint(engine::Vec2 point);
  /// True when the point is *inside* the NPCs' box.
  [[nodiscard]] static bool NpcScreenOut(engine::Vec2 point);
  /// A point about `radius` away in a random direction, at a height where fighters may stand.
  [[nodiscard]] static engine::Vec2 RePoint(engine::Vec2 point, float radius);
  [[nodiscard]] static engine::Vec2 squarify(engine::Vec2 point);

  /// Runs the game at the fast or the normal speed. `m_bOnSpeedMode` stays as it is.
  static void OnSpeedMode(bool on);

  /// The travel figure between two tiles (column, row) of the staggered world map: a whole number.
  [[nodiscard]] static double WorldDistanceTime(engine::Vec2 from, engine::Vec2 to);

  /// The local date and time as mail shows it: "2020-01-31 23:59:00".
  [[nodiscard]] static std::string GetNowTimeFormatPost();
  /// A duration in its largest whole unit: minutes, hours or days.
  [[nodiscard]] static std::string GetTickMinTime(int seconds);

  /// Append the elements of a JSON array.
  static void LoadString(Reply array, std::vector<std::string>& list);
  static void LoadFloat(Reply array, std::vector<float>& list);

  /// Stores the numbers under `key` of a request. No numbers leave null there, which is sent as [].
  template <class Number>
  static void AddJsonArray(Json::Value& object, const std::string& key, const std::vector<Number>& numbers) {
    Json::Value& array = object[key] = Json::Value{};
    for (const Number number : numbers) array.append(number);
  }

  /// Appends the pairs [firsts[i], seconds[i]]; nothing when the two lists differ in length.
  template <class First, class Second>
  static void AddJsonChildArray(Json::Value& array, const std::vector<First>& firsts,
                                const std::vector<Second>& seconds) {
    if (firsts.size() != seconds.size()) return;
    for (std::size_t index = 0; index < firsts.size(); ++index) {
      Json::Value& pair = array.append(Json::arrayValue);
      pair.append(firsts[index]);
      pair.append(seconds[index]);
    }
  }

  /// Frees the single pictures that nothing shows; sprite sheets stay.
  static void RemoveNoPackerSprite();
  static void removeTextureName(std::string_view name);
};
