#pragma once

#include <span>
#include <string_view>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

/// A node that draws quads of one picture file itself, in place of a sprite for each. Without its picture it is empty.
class CFastTexture : public engine::Node {
 public:
  void CreateTexture(std::string_view file);

  void visit(engine::DrawList& list, const engine::Transform& parentToWorld) override;

  bool clipped = false;  ///< Neither it nor its children are drawn.

 protected:
  [[nodiscard]] engine::Size pictureSize() const { return texture_ ? texture_->size() : engine::Size{}; }
  /// Hands the quads to the renderer as one command.
  void updateRander(engine::DrawList& list, std::span<const engine::Quad> quads,
                    const engine::Transform& toWorld) const;

 private:
  engine::TexturePtr texture_;
};
