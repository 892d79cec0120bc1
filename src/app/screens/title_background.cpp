#include "app/screens/title_background.h"

#include "engine/render/sprite.h"
#include "ui/framework/layer/base_layer.h"

void addTitleBackground(BaseLayer& layer) {
  if (const auto picture = engine::Sprite::create(kTitlePicture)) layer.AddBack(picture);
}
