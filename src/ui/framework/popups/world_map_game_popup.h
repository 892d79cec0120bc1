#pragma once

#include "ui/framework/popups/game_popup.h"

namespace engine {
class RenderTexture;
}
class WorldObject;

/// A popup about a tile or an object of the world map, which can show a picture of that place.
class WorldMapGamePopup : public GamePopup {
 public:
  /// Each opening hands over what the popup is about, through one of these.
  virtual void setWorldPos(engine::Vec2 /*tile*/) {}
  virtual void setWorldObject(WorldObject* /*object*/) {}
  /// Takes the picture: the 256x128 of `map` around a point in the space of its parent.
  virtual void setTileSprite(engine::Node* map, engine::Vec2 point);
  /// Steps the lobby back if the popup is visible, and says whether it did.
  virtual bool closePopup();

 protected:
  /// Adds the picture, still empty, to a node of the popup's layout.
  void CreateRenderTexture(engine::Node* holder);

 private:
  engine::RenderTexture* tilePicture_ = nullptr;
};
