/*
 * Takes a gem button's press through its check and price question to the spending, holding itself,
 * screen, button and text weakly because the answer may come late.
 */
#include "ui/framework/base/standalone_buttons.h"

#include "engine/widgets/button.h"
#include "ui/framework/base/gem_price.h"

using namespace engine;

UsedJamButton::UsedJamButton(CGameUI& screen, Button& button, Text& priceText, ButtonHandler spend,
                             std::function<bool()> check)
    : check_(std::move(check)), spend_(std::move(spend)), screen_(&screen), button_(&button), priceText_(&priceText) {}

void UsedJamButton::onUsed(Widget* /*sender*/, TouchPhase phase) {
  if (phase != TouchPhase::Ended || (check_ && !check_())) return;
  if (!screen_ || !priceText_) return;
  askToSpendShownGems(screen_->ownerLayer(), *priceText_, [self = Weak{this}] {
    if (self) self->onComplete();
  });
}

void UsedJamButton::onComplete() {
  // A button that went away in the meantime means that nothing is spent.
  if (button_) spend_(button_.get(), TouchPhase::Ended);
}
