#pragma once

#include "engine/widgets/image_view.h"
#include "engine/widgets/widget.h"

namespace engine {

/// Fills a share of its width with a picture: a sliced one is stretched to that share, any other is cut off there.
class LoadingBar : public Widget {
 public:
  explicit LoadingBar(SpriteFramePtr picture = nullptr, SliceBorders borders = {});

  /// Kept within 0 and 100; it starts full.
  void setPercent(float percent);
  [[nodiscard]] float percent() const { return percent_; }
  /// Whether it fills from the right.
  void setReversed(bool reversed) { reversed_ = reversed; }
  [[nodiscard]] ImageView& fillImage() const { return *fill_; }

  void draw(DrawList& list, const Transform& toWorld) override;

 private:
  Ref<ImageView> fill_;
  float percent_ = 100;
  bool reversed_ = false;
};

}  // namespace engine
