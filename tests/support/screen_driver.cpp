/*
 * Loads the game's tables and layouts, then keeps one scene layer at a time and puts screens on
 * it. The constructor ends by installing a bare layer, so `layer_` is set before a test can open a
 * screen. `start` changes that pointer and `show` adds to whatever layer it names.
 */
#include "support/screen_driver.h"

#include "battle/actors/manager/character_manager.h"
#include "common/game_share.h"
#include "data/layout_content.h"
#include "data/normal_data_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/sound_mgr.h"
#include "world/map/screens.h"

namespace {

constexpr Driver::Seconds kFadeIn{0.4};

}  // namespace

ScreenDriver::ScreenDriver(engine::Size frameSize) : Driver(frameSize) {
  registerWorldMapObjects();
  CGameShare::getInstancePtr()->GetScreenInfo(frameSize);
  loadLayoutContent();
  NNormalDataMgr::getInstancePtr()->LoadData();
  CharacterManager::getInstancePtr()->LoadData();
  NSoundMgr::getInstancePtr()->LoadData();
  NEffectMgr::getInstancePtr()->LoadData();
  replaceLayer<BaseLayer>();
}

void ScreenDriver::start(BaseLayer& layer) {
  // During the constructor's own call `layer_` is still empty and nothing has to be detached.
  if (layer_) layer_->removeFromParent();
  scene().addChild(&layer);
  layer_ = &layer;
  NEffectMgr::getInstancePtr()->setLayer(&layer);
  // Timed jobs end with a request, and there is no server here.
  layer.unschedule("GameEventUpdate");
  layer.Start();
  run(kFadeIn);
}

void ScreenDriver::show(CGameUI& screen) {
  screen.Start();
  screen.setScale(CGameShare::getInstancePtr()->GetLayerUIScale());
  layer_->AddUIPopup(&screen);
  screen.setVisible(true);
  step();
}
