/*
 * Draws an order as three effects, a line and two rings, each named from its part, colour and
 * phase. `show` may be called again and again: it builds the idle set only when the colour
 * changes, and otherwise just moves it. `flash` plays a separate action set that is not kept, so
 * `hide` does not reach it.
 */
#include "battle/flow/stage/order_marks.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"

using engine::Node;
using engine::Vec2;

namespace {

/// The line's art points upwards, and is this long.
constexpr float kLineLength = 64;

Node* play(std::string_view part, OrderMarks::Color color, std::string_view phase, Vec2 point) {
  const auto name = fmt::format("fx_movering_{}_{}_{}", part, color == OrderMarks::Color::Red ? "red" : "green", phase);
  return NEffectMgr::getInstancePtr()->RunEffect(name, point);
}

void stretch(Node* line, Vec2 from, Vec2 to) {
  if (!line) return;
  const Vec2 way = to - from;
  line->setPosition(from);
  line->setScaleY(way.length() / kLineLength);
  // With x before y the angle is measured from straight up, where the art points: a goal due right
  // gives 90.
  line->setRotation(std::atan2(way.x, way.y) * 180 / std::numbers::pi_v<float>);
}

}  // namespace

void OrderMarks::show(Color color, Vec2 fighter, Vec2 goal) {
  if (shown_ != color) {
    hide();
    shown_ = color;
    line_ = play("line", color, "idle", fighter);
    fighterRing_ = play("hero", color, "idle", fighter);
    goalRing_ = play("point", color, "idle", goal);
  }
  stretch(line_, fighter, goal);
  if (fighterRing_) fighterRing_->setPosition(fighter);
  if (goalRing_) goalRing_->setPosition(goal);
}

void OrderMarks::hide() {
  // Forgetting the colour makes the next `show` build a new set, even in the same colour.
  shown_.reset();
  for (engine::Weak<Node>* mark : {&line_, &fighterRing_, &goalRing_}) {
    if (Node* node = std::exchange(*mark, nullptr)) node->removeFromParent();
  }
}

void OrderMarks::flash(Color color, Vec2 fighter, Vec2 goal) {
  stretch(play("line", color, "action", fighter), fighter, goal);
  play("hero", color, "action", fighter);
  play("point", color, "action", goal);
}
