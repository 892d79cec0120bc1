/*
 * Takes a picture of part of the map by moving the map for a moment, capturing it and putting it
 * back. `CreateRenderTexture` has to run first, or `setTileSprite` does nothing.
 */
#include "ui/framework/popups/world_map_game_popup.h"

#include "engine/render/render_texture.h"
#include "fx/effect_mgr.h"
#include "registry/shader_index.h"
#include "ui/framework/layer/base_layer.h"

namespace {

constexpr int kTileWidth = 256;
constexpr int kTileHeight = 128;

}  // namespace

void WorldMapGamePopup::CreateRenderTexture(Node* holder) {
  if (!holder) return;
  tilePicture_ = holder->add<engine::RenderTexture>(kTileWidth, kTileHeight);
  tilePicture_->setShader(NEffectMgr::getInstancePtr()->GetShaderState(ShaderIndex::Isometric));
}

void WorldMapGamePopup::setTileSprite(Node* map, engine::Vec2 point) {
  if (!tilePicture_ || !map) return;
  const engine::Vec2 home = map->position();
  // Brings the point to the picture's centre, (128, 64): a map at (0, 0) with the point (500, 300)
  // moves to (-372, -236).
  map->setPosition(home + engine::Size{kTileWidth, kTileHeight}.center() - point);
  tilePicture_->capture(*map);
  map->setPosition(home);
}

bool WorldMapGamePopup::closePopup() {
  return isVisible() && ownerLayer() && ownerLayer()->BackClinkUI();
}
