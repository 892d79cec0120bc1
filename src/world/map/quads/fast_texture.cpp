#include "world/map/quads/fast_texture.h"

#include "engine/render/draw_list.h"
#include "engine/render/texture_cache.h"

void CFastTexture::CreateTexture(std::string_view file) {
  texture_ = engine::TextureCache::instance().load(file);
}

void CFastTexture::visit(engine::DrawList& list, const engine::Transform& parentToWorld) {
  if (!clipped) Node::visit(list, parentToWorld);
}

void CFastTexture::drawQuad(engine::DrawList& list, const engine::Quad& quad, const engine::Transform& toWorld) const {
  if (texture_) list.addQuads({.texture = texture_.get()}, {&quad, 1}, toWorld, displayedColor());
}
