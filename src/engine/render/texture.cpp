/*
 * Answers what depends on the kind of source behind a texture.
 */
#include "engine/render/texture.h"

#include "engine/render/alpha_grid.h"

namespace engine {

Texture& Texture::white() {
  static const auto texture = std::make_shared<Texture>(PixelSize{1, 1}, Solid{kWhite});
  return *texture;
}

std::string Texture::path() const {
  const auto* file = std::get_if<File>(&source_);
  return file ? file->path : std::string{};
}

bool Texture::isOpaque() const {
  if (const auto* solid = std::get_if<Solid>(&source_)) return solid->color.a == 255;
  // A file counts as not opaque until its alpha grid is set; masks and canvases are never reported
  // as opaque.
  return std::holds_alternative<File>(source_) && alphaGrid_ && alphaGrid_->isOpaque();
}

}  // namespace engine
