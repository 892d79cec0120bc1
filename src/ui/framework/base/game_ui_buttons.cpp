// The screen base: buttons and tabs.

#include "common/node_search.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "events/layer_event_mgr.h"
#include "fx/sound_mgr.h"
#include "ui/framework/base/button_bindings.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/base/gem_price.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"

using namespace engine;

namespace {

/// How far the finger may move during a tap.
constexpr float kTapTolerance = 50;

// While the guide relays a touch, the release counts at once, since the touch landed on a copy and
// the target's own positions say nothing of it. Otherwise the release must be one that the
// surrounding list accepts, and lie within the tolerance of the start: from (100, 100) to (130,
// 140) is exactly 50 and still a tap.
bool isTap(const Widget& button) {
  if (CGameUI::c_bGuideTounch) return true;
  return CGameUI::IsTebleViewCellTouch(&button) &&
         button.touchBeganPosition().distance(button.touchEndPosition()) <= kTapTolerance;
}

/// Sends a button's touches to its screen, for as long as that lives: the button may belong to another.
void route(Widget& button, Weak<CGameUI> screen, void (CGameUI::*path)(Widget*, TouchPhase)) {
  button.setTouchCallback([screen, path](Widget* sender, TouchPhase phase) {
    if (screen) (screen.get()->*path)(sender, phase);
  });
}

}  // namespace

// Binding

Button* CGameUI::addBtnFunc(std::string_view name, ButtonHandler handler, Node* parent, bool hook) {
  // A hooked button goes through onButtonHookEvent, with its tap test and sound. With `hook` false
  // the handler hears each phase directly, with neither.
  auto* button = get<Button>(name, parent);
  if (!button) return nullptr;
  if (hook) {
    hookButton(button, std::move(handler));
  } else {
    // Held weakly, so a touch that comes after the screen is gone does not reach the handler.
    button->setTouchCallback([screen = Weak{this}, handler](Widget* sender, TouchPhase phase) {
      if (screen) handler(sender, phase);
    });
  }
  return button;
}

void CGameUI::hookButton(Widget* button, ButtonHandler handler) {
  if (!button) return;
  // Hooking the same button again replaces the handler kept here. The touch callback is shared
  // with the gem path, so whichever was bound last receives the touches.
  bindings().of(*button).hook = std::move(handler);
  route(*button, this, &CGameUI::onButtonHookEvent);
}

Button* CGameUI::addBtnClosePopup(std::string_view name, Node* parent) {
  return addBtnFunc(name, &CGameUI::onClosePopup, parent);
}

Button* CGameUI::addUsedJamBtnFunc(std::string_view name, std::string_view priceTextName, ButtonHandler spend,
                                   Node* parent, std::function<bool()> check) {
  auto* button = get<Button>(name, parent);
  if (!button) return nullptr;
  // The price text is kept by name and looked up at each press, so the gems asked for are those
  // shown at that moment.
  bindings().of(*button).gems = {std::string{priceTextName}, std::move(spend), std::move(check)};
  route(*button, this, &CGameUI::onButtonUsedJam);
  return button;
}

void CGameUI::SetButtonSound(Widget* button, std::string_view sound) {
  // Only stored here; the hooked and the gem path look it up when they play a sound.
  if (button) bindings().of(*button).sound = sound;
}

Button* CGameUI::setBtnCallName(std::string_view name, std::string_view callbackName, Node* parent) {
  auto* button = get<Button>(name, parent);
  if (button) button->setCallbackName(callbackName);
  return button;
}

Button* CGameUI::setBtnCallNameFunc(std::string_view name, std::string_view callbackName, ButtonHandler handler) {
  // The name is set on the button found under the default parent, while the handler goes to the
  // one found under this screen.
  setBtnCallName(name, callbackName);
  return addBtnFunc(name, std::move(handler), this, false);
}

// The paths of a touch

void CGameUI::onButtonHookEvent(Widget* sender, TouchPhase phase) {
  // Drops the touch in whatever phase it is, so a handler can miss the release of a press it saw
  // begin.
  if (LayerEventMgr::IsCheckRunningAction()) return;
  const auto* binding = bindings().find(sender);
  const bool ended = phase == TouchPhase::Ended;
  // Only the release is tested. Earlier phases reach the hook even when the finger later slides
  // too far, so a handler should act on Ended alone.
  if (!binding || (ended && !isTap(*sender))) return;

  // Taken first, since the handler may remove the button.
  const std::string sound = bindings().soundOf(sender);
  binding->hook(sender, phase);
  if (ended) NSoundMgr::getInstancePtr()->effectSound(sound);
}

void CGameUI::onButtonUsedJam(Widget* sender, TouchPhase phase) {
  const auto* binding = bindings().find(sender);
  if (phase != TouchPhase::Ended || !binding) return;
  // A copy, so the check below can change the binding without altering the values in use here.
  const sUsedJam gems = binding->gems;
  if (gems.check && !gems.check()) return;
  const auto* priceText = get<Text>(gems.priceTextName, sender);
  if (!priceText) return;

  // The player may answer long after the press. The screen is therefore held weakly, and the
  // binding is looked up afresh in onUsedJamComplete.
  const auto spend = [screen = Weak{this}, button = Weak{sender}] {
    if (screen) screen->onUsedJamComplete(button);
  };
  // True means that the question opened and the spending still waits for an answer. A free
  // purchase or a refusal plays no sound here.
  if (askToSpendShownGems(ownerLayer(), *priceText, spend)) {
    NSoundMgr::getInstancePtr()->effectSound(bindings().soundOf(sender));
  }
}

void CGameUI::onUsedJamComplete(Widget* button) {
  // The handler is given Ended, so the same kind of handler serves a plain press and a confirmed
  // purchase.
  if (const auto* binding = bindings().find(button)) binding->gems.callback(button, TouchPhase::Ended);
}

void CGameUI::onClosePopup(Widget* sender, TouchPhase phase) {
  if (phase != TouchPhase::Ended || !sender) return;
  if (ownerLayer() && ownerLayer()->GetLastHistory() != BaseLayer::kNoHistory) {
    ownerLayer()->BackClinkUI();
  } else {
    // With no history to go back to, the screen is only hidden and stays in the tree.
    setVisible(false);
  }
}

void CGameUI::onButtonDontCBT(Widget* /*sender*/, TouchPhase phase) {
  if (phase == TouchPhase::Ended && ownerLayer()) ownerLayer()->SetMsgPopup(MessageId::NotInThisVersion);
}

// Tabs

void CGameUI::BtnSelect(Button* button, bool selected) {
  if (button) button->setChosen(selected);
}

int CGameUI::ButtonTabEnable(const Widget* chosen, std::span<Button* const> tabs) {
  int chosenIndex = -1;
  for (int index = 0; index < std::ssize(tabs); ++index) {
    BtnSelect(tabs[index], tabs[index] == chosen);
    // A null `chosen` would equal a null entry in the row, so it is ruled out and gives -1.
    // Choosing B in {A, B, C} gives 1.
    if (chosen && tabs[index] == chosen) chosenIndex = index;
  }
  return chosenIndex;
}

// Each tab may carry two texts, one for the chosen state and one for the other. Exactly one of the
// two conditions holds, so they never show together.
int CGameUI::ButtonTabEnableTextOn(const Widget* chosen, std::span<Button* const> tabs, std::string_view chosenText,
                                   std::string_view otherText) {
  for (Button* tab : tabs) {
    if (auto* text = getChildByName_Tarvo<Text>(chosenText, tab)) text->setVisible(tab == chosen);
    if (auto* text = getChildByName_Tarvo<Text>(otherText, tab)) text->setVisible(tab != chosen);
  }
  return ButtonTabEnable(chosen, tabs);
}

// Lists

void CGameUI::AddListView(Node* node, ListView* list, int index) {
  if (!node || !list) return;
  // The wrapper takes the node's size as it is now, so the node must have its final size before
  // this call.
  const auto item = make<Widget>(node->contentSize());
  item->addChild(node);
  // A negative index appends: with three items, -1 inserts at 3, while 0 puts the item first.
  list->insertItem(item, index < 0 ? list->itemCount() : static_cast<size_t>(index));
}

bool CGameUI::IsTebleViewCellTouch(const Node* node, Vec2 world) {
  if (c_bGuideTounch || !node) return true;
  for (const Node* ancestor = node->parent(); ancestor; ancestor = ancestor->parent()) {
    // The nearest list above the node decides, and lists further up are not asked.
    if (const auto* list = dynamic_cast<const GameTableViewUI*>(ancestor)) return list->lsCellTouch(world);
  }
  return true;
}

bool CGameUI::IsTebleViewCellTouch(const Node* button) {
  const auto* pressed = dynamic_cast<const Button*>(button);
  // What is not a button passes; a button is judged by where the finger was lifted.
  return !pressed || IsTebleViewCellTouch(pressed, pressed->touchEndPosition());
}

bool CGameUI::IsNodeContainsPoint(const Node* node, Vec2 world) {
  return node && node->boundingBox().contains(node->toLocal(world) - node->anchorInPoints());
}
