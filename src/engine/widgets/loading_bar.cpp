/*
 * Draws the filled share of a bar, either by stretching a sliced picture or by clipping one
 * without side borders.
 */
#include "engine/widgets/loading_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"

namespace engine {

LoadingBar::LoadingBar(SpriteFramePtr picture, SliceBorders borders)
    : fill_(make<ImageView>(std::move(picture), borders)) {
  fill_->setAnchor({});
  setContentSize(fill_->contentSize());
}

void LoadingBar::setPercent(float percent) {
  // NaN would pass through clamp unchanged, so it is caught first.
  percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::draw(DrawList& list, const Transform& toWorld) {
  if (percent_ <= 0) return;
  const Size size = contentSize();
  const float width = size.width * percent_ / 100;
  // At 25 percent of 200 the fill is 50 wide and starts at 0, or at 150 when reversed.
  const Rect filled{reversed_ ? size.width - width : 0, 0, width, size.height};
  const SliceBorders borders = fill_->borders();
  const bool isCut = borders.left + borders.right == 0 && percent_ < 100;

  fill_->setPosition(isCut ? Vec2{} : filled.origin());
  fill_->setContentSize(isCut ? size : filled.size());
  if (isCut) list.pushClip(filled, toWorld);
  drawPart(*fill_, list, toWorld);
  if (isCut) list.popClip();
}

}  // namespace engine
