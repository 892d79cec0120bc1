/*
 * Draws the subtree between a clip pushed and a clip popped; the stencil's shape and the plain box
 * each save one clip, so one `popClip` undoes either.
 */
#include "engine/render/clipping_node.h"

#include "engine/render/draw_list.h"

namespace engine {

void ClippingNode::visit(DrawList& list, const Transform& parentToWorld) {
  if (!isVisible()) return;
  const Transform toWorld = parentToWorld * localTransform();
  if (stencil_) {
    list.beginClipShape();
    stencil_->visit(list, toWorld);
    list.endClipShape();
  } else {
    list.pushClip(Rect::of({}, contentSize()), toWorld);
  }
  drawSubtree(list, toWorld);
  list.popClip();
}

}  // namespace engine
