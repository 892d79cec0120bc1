/*
 * Builds a translucent disc as a child node, then passes it to the inherited touch setup.
 */
#include "ui/framework/guide/game_blind_focusing.h"

#include "engine/render/draw_node.h"

namespace {

constexpr int kCircleSegments = 100;
// Alpha is out of 255, so the disc is about 39% opaque.
constexpr engine::Color kDim = engine::kBlack.withAlpha(100);

}  // namespace

void GameBlindFocusing::setBlind(float radius) {
  auto* circle = add<engine::DrawNode>();
  circle->drawSolidCircle({}, radius, kCircleSegments, kDim);
  TouchInit(true, circle);
}
