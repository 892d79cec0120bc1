/*
 * Builds the popups of the title and loading scenes and lets layer events drive them. The terms
 * and the logos are created hidden in onTitleScene, and the handlers registered in LayerEvent show
 * or remove them later through the handles kept here. An event that comes while its popup does not
 * exist does nothing.
 */
#include "app/screens/title_layer.h"

#include "app/screens/game_agree_popup_ui.h"
#include "app/screens/game_game_logo_popup.h"
#include "common/game_share.h"
#include "engine/actions/actions.h"
#include "events/layer_event_mgr.h"

using namespace engine;

namespace {

constexpr int kTermsZOrder = 1;
constexpr float kLoadingFadeSeconds = 0.4f;

class GameLodingPopup : public CGameUI {
 public:
  bool init() override {
    addCSS("ui/Public/State_Loading.csb");
    return true;
  }

  void Start() override {
    // One pulse lasts 0.8 seconds, 0.4 out and 0.4 in, and repeats for as long as the notice
    // exists.
    const auto pulse = act::sequence({act::fadeOut(kLoadingFadeSeconds), act::fadeIn(kLoadingFadeSeconds)});
    setNodeAction("text_loading", act::forever(pulse));
  }
};

float uiScale() {
  return CGameShare::getInstancePtr()->GetLayerUIScale();
}

}  // namespace

void TitleLayer::LayerEvent() {
  BaseLayer::LayerEvent();
  LayerEventMgr::AddLayerEventFun(this, EventId::ShowTerms, eventHandler(this, &TitleLayer::onGameAgree));
  LayerEventMgr::AddLayerEventFun(this, EventId::RemoveTerms, eventHandler(this, &TitleLayer::onRemovePupAgree));
  LayerEventMgr::AddLayerEventFun(this, EventId::ShowGameLogo, eventHandler(this, &TitleLayer::onGameLogo));
}

void TitleLayer::AppBack() {
  if (!CloseMsgPopup()) onExitPopup(MessageId::AskExit);
}

void TitleLayer::onTitleScene() {
  const auto terms = CGameUI::CreateUI<GameAgreePopupUI>(this);
  terms->setVisible(false);
  terms->setScale(uiScale());
  terms->setZOrder(kTermsZOrder);
  AddUIMsgPopup(terms);
  terms_ = terms;

  const auto logos = CGameUI::CreateUI<GameGameLogoPopup>(this);
  logos->setName("logos");
  logos->setVisible(false);
  logos->Start();
  AddUIMsgPopup(logos);
  logos_ = logos;
}

void TitleLayer::onLoadingScene() {
  const auto notice = CGameUI::CreateUI<GameLodingPopup>(this);
  notice->Start();
  notice->setScale(uiScale());
  AddUIMsgPopup(notice);
}

void TitleLayer::onGameAgree() {
  // An event repeated while the terms show is ignored, so onLink runs once for each showing.
  if (!terms_ || terms_->isVisible()) return;
  terms_->onLink();
  terms_->setVisible(true);
}

void TitleLayer::onRemovePupAgree() {
  if (terms_) terms_->removeFromParent();
}

void TitleLayer::onGameLogo() {
  // The same check keeps a repeated event from starting the logos again while they are on screen.
  if (!logos_ || logos_->isVisible()) return;
  logos_->setVisible(true);
  logos_->onLogoPlay();
}
