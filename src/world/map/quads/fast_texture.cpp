/*
 * Draws many quads of one picture as a single renderer command. A subclass builds the quads, and
 * without a picture or quads no command is added.
 */
#include "world/map/quads/fast_texture.h"

#include "engine/render/draw_list.h"
#include "engine/render/texture_cache.h"

void CFastTexture::CreateTexture(std::string_view file) {
  texture_ = engine::TextureCache::instance().load(file);
}

void CFastTexture::visit(engine::DrawList& list, const engine::Transform& parentToWorld) {
  // Children are visited through the base call, so skipping it hides them too.
  if (!clipped) Node::visit(list, parentToWorld);
}

void CFastTexture::updateRander(engine::DrawList& list, std::span<const engine::Quad> quads,
                                const engine::Transform& toWorld) const {
  if (texture_ && !quads.empty()) list.addQuads({.texture = texture_.get()}, quads, toWorld, displayedColor());
}
