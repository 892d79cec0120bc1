#include "engine/render/texture.h"

namespace engine {

Texture& Texture::white() {
  static const auto texture = std::make_shared<Texture>(PixelSize{1, 1}, Solid{kWhite});
  return *texture;
}

std::string Texture::path() const {
  const auto* file = std::get_if<File>(&source_);
  return file ? file->path : std::string{};
}

}  // namespace engine
