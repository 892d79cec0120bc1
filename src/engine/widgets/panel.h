#pragma once

#include "engine/widgets/widget.h"

namespace engine {

/// A box that may be filled with a colour and may clip its children.
class Panel : public Widget {
 public:
  using Widget::Widget;

  void setFillColor(Color color) { fill_ = color; }
  [[nodiscard]] Color fillColor() const { return fill_; }
  void setClipping(bool clips) { clips_ = clips; }

  void draw(DrawList& list, const Transform& toWorld) override;

 protected:
  [[nodiscard]] bool clipsChildren() const override { return clips_; }

 private:
  Color fill_ = kTransparent;
  bool clips_ = false;
};

}  // namespace engine
