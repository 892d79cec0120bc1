#include "app/screens/title_background.h"

#include "common/game_share.h"
#include "engine/render/sprite.h"
#include "ui/framework/layer/base_layer.h"

void addTitleBackground(BaseLayer& layer) {
  const auto picture = engine::Sprite::create(kTitlePicture);
  if (!picture) return;
  // A window wider than 16:9 shows less than the design's height, so the picture, wider than the design, is shown
  // smaller there, as the screens over it are: the logo stays whole and the crowd above the prompt.
  picture->setScale(CGameShare::getInstancePtr()->GetLayerUIScale());
  picture->setName("title_picture");
  layer.AddBack(picture);
}
