// Reading a battle's script.
#include <fmt/format.h>

#include "battle/actors/manager/character_manager.h"
#include "battle/flow/events/game_action_manager.h"
#include "battle/flow/field_layers.h"
#include "battle/flow/field_mode.h"
#include "battle/flow/play/game_play_manager.h"
#include "common/game_static.h"
#include "data/json_file.h"
#include "player/game_db/data_default.h"

using engine::Vec2;

namespace {

// Stands in for each spawn point that a script leaves out: one point in each quarter around the
// origin.
constexpr std::array<Vec2, GamePlayManager::kSpawnPositionCount> kDefaultSpawnPositions{
    {{50, 50}, {50, -50}, {-50, 50}, {-50, -50}}};

Vec2 wholePair(Reply pair) {
  return {static_cast<float>(pair[0].as<int>()), static_cast<float>(pair[1].as<int>())};
}

// A zero in the script counts as not set, so a script cannot ask for a real zero here.
float unlessZero(float value, float fallback) {
  return value != 0 ? value : fallback;
}

}  // namespace

// The chapter is counted from 0 but named from 1: chapter 0, stage 3 gives
// "stagedata/Chapter_1_3.json" in mode 0 and "stagedata/Chapter_Hard_1_3.json" in another mode.
std::string GamePlayManager::stageFile(StageId stage) {
  const StagePlace place = GameStatic::StagePassing(stage);
  return fmt::format("stagedata/Chapter_{}{}_{}.json", place.mode == 0 ? "" : "Hard_", place.chapter + 1, place.stage);
}

bool GamePlayManager::LoadData(StageId stage, bool reload) {
  return LoadJsonFileData(stageFile(stage), reload);
}

bool GamePlayManager::LoadJsonFileData(std::string_view path, bool reload) {
  Json::Value json;
  // A file that cannot be parsed stops the load before any member or global has changed.
  if (!NJsonParse(json, path)) return false;
  LoadJson(Reply{json}, reload);
  return true;
}

void GamePlayManager::LoadJson(Reply script, bool reload) {
  // A reload takes only the waves and appends them to those already held; field, music and loop
  // settings stay as the first load set them.
  LoadTimeEvent(script["time_event"]);
  if (reload) return;

  background_ = script["BG"].as<std::string>();
  music_ = script["BGM"].as<std::string>();
  g_cfBattleTime = script["BattleTime"].as<float>();
  const auto scroll = script["Scroll"].as<ScrollMode>();
  // Any mode but Scroll and Campus falls back to Time.
  g_nGameScrollMode = scroll == ScrollMode::Scroll || scroll == ScrollMode::Campus ? scroll : ScrollMode::Time;
  g_cnLoop = script["Loop"].as<int>();
  g_cfHpScale = script["LoopHpScale"].as<float>();
  g_cfAtkScale = script["LoopAtkScale"].as<float>();
  g_cfLoopCount = 0;

  CharacterManager& characters = *CharacterManager::getInstancePtr();
  characters.stageType = script["type"].as<int>();
  characters.stageDamageScale = unlessZero(script["Damage"].as<float>(), 1);

  loadField(script);
  LoadSpawnPos(script["Spawn_Pos"]);
  readyEvents_ = MakeEventList(script["ready_event"]);
}

void GamePlayManager::loadField(Reply script) {
  const float scale = unlessZero(script["GameScale"].as<float>(), gameConstants().defaultScale);
  mode_.layer().setGameScale(scale);
  mode_.InitGamePos(scale);

  const Reply band = script["Battle_Y_Pos"];
  // Without a band, the movement limits keep the values that they had.
  if (band.empty()) return;
  const Vec2 topAndBottom = wholePair(band);
  GameStatic::m_Move_Max_H = topAndBottom.x;
  // The script gives the lower limit as a distance, so [120, 80] becomes 120 and -80.
  GameStatic::m_Move_Max_Y = -topAndBottom.y;
}

void GamePlayManager::LoadSpawnPos(Reply points) {
  // Defaults go in first, so a script with two points still leaves the last two defaults in place;
  // points beyond the count are ignored.
  spawnPositions_ = kDefaultSpawnPositions;
  for (int index = 0; index < std::min(points.size(), kSpawnPositionCount); ++index) {
    spawnPositions_[index] = wholePair(points[index]);
  }
}

void GamePlayManager::LoadTimeEvent(Reply waves) {
  for (const Reply units : waves) waves_.push_back(LoadUnitTimeEventEvent(units));
}

GamePlayManager::Wave GamePlayManager::LoadUnitTimeEventEvent(Reply units) {
  // Chosen once per wave, from `specialMet_` as it stands at loading. Units of another type are
  // kept either way.
  const std::string_view skippedType = specialMet_ ? "SpOff" : "SpOn";
  Wave wave;
  float time = 0;
  for (const Reply unit : units) {
    if (unit["wave_type"].as<std::string>() == skippedType) continue;
    // `next_time` is the gap after the previous kept unit: gaps 2, 3 and 1 give times 2, 5 and 6.
    // A skipped unit adds no gap, so without the second they are 2 and 3.
    time += unit["next_time"].as<float>();
    wave.push_back({time, MakeEventList(unit["event"])});
  }
  return wave;
}

GamePlayManager::EventList GamePlayManager::MakeEventList(Reply commands) {
  EventList events;
  for (const Reply command : commands) {
    // Counted before the event is made, so the notice counts even if no event comes of it.
    if (command[0].as<std::string>() == "UiNextWave") ++waveNoticeCount_;
    std::unique_ptr<GameEvent> event = GameActionManager::SetEvent(command);
    if (!event) continue;
    // Subclasses may swap the event's character here, so this must come before `Cache`.
    adaptEvent(*event);
    event->Cache();
    events.push_back(std::move(event));
  }
  return events;
}
