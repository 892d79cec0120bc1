/*
 * Records nodes into the draw list that is the source of this sprite's own texture, and bumps the
 * texture's revision at each restart.
 */
#include "engine/render/render_texture.h"

#include "engine/render/draw_list.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, PixelFormat format)
    : canvas_(
          std::make_shared<Texture>(PixelSize{width, height}, Texture::Canvas{format, std::make_shared<DrawList>()})) {
  setTexture(canvas_);
  clear();
}

void RenderTexture::capture(Node& node) {
  if (capturing_) return;
  capturing_ = true;
  // The walk may reach this sprite again. While the flag is up, nested captures, clears and draws
  // do nothing, so the half-filled list is not restarted.
  node.visit(restartDrawing(), {});
  capturing_ = false;
}

void RenderTexture::clear() {
  if (!capturing_) restartDrawing();
}

DrawList& RenderTexture::restartDrawing() {
  DrawList& drawing = *std::get<Texture::Canvas>(canvas_->source()).drawing;
  drawing.begin(canvas_->size());
  canvas_->markChanged();
  return drawing;
}

void RenderTexture::draw(DrawList& list, const Transform& toWorld) {
  // A texture cannot be drawn into itself.
  if (!capturing_) Sprite::draw(list, toWorld);
}

}  // namespace engine
