/*
 * Converts stage ids, confines points to the battlefield, sets the game's speed and formats times.
 * The functions keep no state of their own: they read the shared values of `GameStatic`, so the
 * limits follow whatever the current battle mode has put there, and are all zero before that
 * except where the header gives a default. Touch conversion also depends on the metrics in
 * `CGameShare`.
 */
#include "common/game_static.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "common/game_share.h"
#include "data/string_table.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"

using engine::Vec2;

namespace {

constexpr int kStageIdsPerMode = 10000;
constexpr int kStagesPerChapter = 10;

/// Unlike `std::clamp`, this is defined for a box that a stage file has turned inside out.
float limit(float value, float low, float high) {
  // When low lies above high the result is high, whatever the value.
  return std::min(std::max(value, low), high);
}

float limitToFieldHeight(float y) {
  return limit(y, -GameStatic::m_Move_Max_Y, GameStatic::m_Move_Max_H);
}

bool isOdd(float coordinate) {
  // The remainder of a negative odd number is -1, hence the comparison with 0 and not with 1.
  return static_cast<int>(coordinate) % 2 != 0;
}

}  // namespace

StageId GameStatic::ConvertStage(int chapter, int stage) {
  return ConvertStage(m_nStageMode, chapter, stage);
}

StageId GameStatic::ConvertStage(int mode, int chapter, int stage) {
  // Mode 1, chapter 2, stage 10 gives 20000 + 20 + 10 = 20030. Stages count from 1, so the tenth
  // carries into the next ten.
  return (mode + 1) * kStageIdsPerMode + chapter * kStagesPerChapter + stage;
}

StagePlace GameStatic::StagePassing(StageId id) {
  // Stage 10 leaves a last digit of 0. For the same reason 1 is taken off before the chapter is
  // worked out: 20030 becomes 20029, then 29 / 10 = 2, where 30 / 10 would name the next chapter.
  const int lastDigit = id % kStagesPerChapter;
  return {.mode = id / kStageIdsPerMode - 1,
          .chapter = (id - 1) % kStageIdsPerMode / kStagesPerChapter,
          .stage = lastDigit == 0 ? kStagesPerChapter : lastDigit};
}

Vec2 GameStatic::ReTouchPoint(Vec2 pixel) {
  // The layers keep the design's shape and scale by the width, so away from 16:9 the design reaches past the top
  // and bottom of the window (or stops short of them); a touch lands where the layers draw it.
  const CGameShare& screen = *CGameShare::getInstancePtr();
  // In a 2560x1440 window the scale is 2, so the pixel (2560, 720) becomes (1280, 0) / 2 = (640,
  // 0), the middle of the right edge.
  return (pixel - screen.m_FrameSize.center()) / screen.GetWidthScale();
}

bool GameStatic::IsScreenIn(Vec2 point, float margin) {
  const Vec2 half = kDesignSize.center();
  return std::abs(point.x) <= half.x + margin && std::abs(point.y) <= half.y + margin;
}

bool GameStatic::IsNodeScreenIn(const engine::Node* node) {
  if (!node || !node->parent()) return false;
  constexpr engine::Size kMargin{150, 150};
  const auto& director = engine::Director::instance();
  const engine::Size size = director.frameSize() + kMargin * 2;
  const auto view = engine::Rect::of(director.cameraPosition() - size.center(), size);
  // A node's position is relative to its parent, so the view is brought into the parent's space
  // before the test.
  return node->parent()->worldTransform().unapplyBounds(view).contains(node->position());
}

Vec2 GameStatic::ReStagePoint(Vec2 point) {
  return {point.x, limit(point.y, m_Spwan_Stage_Min_y, m_Spwan_Stage_Max_y)};
}

Vec2 GameStatic::MoveRePoint(Vec2 point) {
  return {limit(point.x, -m_Move_Max_X, m_Move_Max_X), limitToFieldHeight(point.y)};
}

Vec2 GameStatic::NpcMoveRePoint(Vec2 point) {
  return NpcNuckBackRePoint({point.x, limitToFieldHeight(point.y)});
}

Vec2 GameStatic::NpcNuckBackRePoint(Vec2 point) {
  return {limit(point.x, -m_Move_Max_Npc_X, m_Move_Max_Npc_X), point.y};
}

Vec2 GameStatic::ScreenRePoint(Vec2 point) {
  if (!m_bReMovePoint) return point;
  const float halfWidth = m_Move_Max_X + m_Add_Max_H;
  return {limit(point.x, -halfWidth, halfWidth),
          limit(point.y, -m_Move_Max_Y - m_Add_Max_H, m_Move_Max_H + m_Add_Max_H)};
}

bool GameStatic::NpcScreenOut(Vec2 point) {
  return std::abs(point.x) <= m_Move_Max_Npc_X && point.y >= -m_Move_Max_Npc_Y && point.y <= m_Move_Max_H;
}

Vec2 GameStatic::RePoint(Vec2 point, float radius) {
  constexpr float kLeastStep = 5;
  // Pushes each axis 5 further from zero, so that even a radius of 0 moves the point. With radius
  // 10 and angle 0 the step is (15, 5).
  const auto lengthen = [](float step) { return step < 0 ? step - kLeastStep : step + kLeastStep; };
  const auto angle = static_cast<float>(engine::Random::instance().unitDouble() * 2 * std::numbers::pi);
  point += {lengthen(std::cos(angle) * radius), lengthen(std::sin(angle) * radius)};
  // The height limit may shorten the step, and x is not limited at all.
  return {point.x, limitToFieldHeight(point.y)};
}

Vec2 GameStatic::squarify(Vec2 point) {
  return {point.x - point.y / 2, point.x + point.y / 2};
}

void GameStatic::OnSpeedMode(bool on) {
  // Stored as well as applied, so that readers of `m_fGameTimeScale` agree with the scheduler.
  m_fGameTimeScale = on ? m_fTwoSpeedScale : m_fOneSpeedScale;
  engine::Director::instance().scheduler().setTimeScale(m_fGameTimeScale);
}

double GameStatic::WorldDistanceTime(Vec2 from, Vec2 to) {
  constexpr double kColumnWidth = 10;
  constexpr double kRowHeight = 4;
  const float rows = std::abs(from.y - to.y);
  double across = std::abs(from.x - to.x) * kColumnWidth;
  // An odd number of rows apart means that just one of the two tiles stands in a shifted row;
  // otherwise the shifts cancel out.
  if (isOdd(rows) && isOdd(from.y) != isOdd(to.y)) {
    // Odd rows stand half a tile to the right.
    const bool shiftShortens = (from.x > to.x) == isOdd(to.y);
    // From (3, 4) to (2, 3) the target is shifted towards the start: 10 - 5 = 5 across and 4 down,
    // a length of about 6.40.
    across += shiftShortens ? -kColumnWidth / 2 : kColumnWidth / 2;
  }
  const float length = Vec2{static_cast<float>(across), static_cast<float>(rows * kRowHeight)}.length();
  // Cutting to tenths first keeps a tiny excess from adding a whole unit: 6.05 gives 6, while 6.40
  // gives 7.
  return std::ceil(std::floor(length * 10.0) / 10);
}

std::string GameStatic::GetNowTimeFormatPost() {
  const auto& clock = engine::Clock::instance();
  return clock.format(clock.now(), "%Y-%m-%d %H:%M:%S");
}

std::string GameStatic::GetTickMinTime(int seconds) {
  constexpr int kMinute = 60;
  constexpr int kHour = 60 * kMinute;
  constexpr int kDay = 24 * kHour;
  // Remainders are dropped: 59 seconds show as 00 minutes, and 7199 seconds as 01 hours.
  if (seconds < kHour) return fmt::format("{:02}{}", seconds / kMinute, localText("STRING_MINUTE"));
  if (seconds < kDay) return fmt::format("{:02}{}", seconds / kHour, localText("STRING_TIME"));
  return fmt::format("{}{}", seconds / kDay, localText("STRING_DAY"));
}

void GameStatic::LoadString(Reply array, std::vector<std::string>& list) {
  for (const Reply element : array) list.push_back(element.as<std::string>());
}

void GameStatic::LoadFloat(Reply array, std::vector<float>& list) {
  for (const Reply element : array) list.push_back(element.as<float>());
}

void GameStatic::RemoveNoPackerSprite() {
  // A picture still held by a node counts as used, so call this after the nodes of a closed screen
  // are freed.
  engine::SpriteFrameCache::instance().removeUnusedPictures();
}

void GameStatic::removeTextureName(std::string_view name) {
  engine::TextureCache::instance().remove(name);
}
