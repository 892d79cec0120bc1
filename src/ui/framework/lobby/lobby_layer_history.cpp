// The lobby layer's popup history, and the ways back through it.
//
// A popup that is being hidden may open another, so entries are always removed by id.

#include <algorithm>

#include "engine/core/log.h"
#include "events/layer_event_mgr.h"
#include "registry/deck_type.h"
#include "ui/framework/layer/layer_hooks.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/lobby/lobby_screens.h"
#include "ui/framework/messages/game_msg_popup.h"
#include "ui/framework/popups/base_popup.h"
#include "ui/framework/popups/game_popup.h"
#include "ui/framework/popups/world_map_game_popup.h"

PopupId LobbyLayer::GetLastHistory() const {
  return history_.empty() ? kEmptyHistory : history_.back();
}

bool LobbyLayer::isCoveredByPopup(const engine::Node& node, bool ignoreHud) const {
  const auto target = screenOf(node);
  if (!target) return false;
  const auto [screen, tier] = *target;
  const auto inHistory = [&](const engine::Node* popup) {
    return std::ranges::any_of(history_, [&](PopupId id) { return FindPopupUI(id) == popup; });
  };
  // With the flag, what stands beside the popups of the history is pointed at over them; a message box, or any other
  // popup that the history does not hold, still covers it.
  const bool besideHistory = ignoreHud && !inHistory(screen);
  const auto covers = [&](const engine::Node& popup, size_t place) {
    if (&popup == screen || !popup.isVisible() || (besideHistory && inHistory(&popup))) return false;
    // A notice that passes by takes no touch, so the guide keeps its finger and its overlay over it.
    if (const auto* box = dynamic_cast<const GameMsgPopup*>(&popup); box && box->letsTouchesThrough()) return false;
    return place > tier || (place == tier && popup.zOrder() > screen->zOrder());
  };
  for (const LayerTier which : {LayerTier::Popup, LayerTier::MsgPopup}) {
    const engine::Node* holder = this->tier(which);
    if (!holder) continue;
    const auto place = static_cast<size_t>(which);
    for (const engine::Node* child : holder->children()) {
      if (isPopup(*child, which) && covers(*child, place)) return true;
    }
  }
  return false;
}

bool LobbyLayer::isPopup(const engine::Node& node, LayerTier holder) const {
  // The message tier holds tooltips, toasts and effects too, which cover nothing.
  if (holder == LayerTier::Popup) return true;
  if (dynamic_cast<const GamePopup*>(&node) || dynamic_cast<const BasePopup*>(&node)) return true;
  return std::ranges::any_of(popups_, [&](const auto& built) { return built.second.get() == &node; });
}

void LobbyLayer::InsertUIHistory(bool record) {
  if (!record || m_LayerPopupState == PopupId::None) return;
  std::erase(history_, m_LayerPopupState);
  history_.push_back(m_LayerPopupState);
}

void LobbyLayer::ErasePopupUIHistory() {
  constexpr PopupId kFirst{10000};
  constexpr PopupId kLast{10004};
  std::erase_if(history_, [](PopupId id) { return id >= kFirst && id <= kLast; });
}

void LobbyLayer::EraseUIHistory(PopupId id) {
  std::erase(history_, id);
}

void LobbyLayer::AppBack() {
  // Back must not leave a guide's step; once the guide has no step left it only waits for its reward to be claimed,
  // and the player, who may open any screen meanwhile, must be able to close it again.
  const LayerGuide* guide = layerHooks().guide;
  if (guide && guide->isGuideRunning() && !guide->areStepsUsedUp()) return;
  if (CloseMsgPopup()) return;

  if (!history_.empty()) {
    auto* guild = findPopup<LobbyGuildPopup>(history_.back());
    if (guild && guild->showParentPage()) return;
    initHudTop();
    BackClinkUI();
    return;
  }

  if (ScenarioBackClink()) return;
  const auto* view = as<LobbyMainView>(view_);
  if (m_LayerState == LobbyView::School || (view && view->isInIntro())) {
    BaseLayer::AppBack();
  } else {
    ChangeLobbyLayerUI(LobbyView::School, true);
  }
}

bool LobbyLayer::BackClinkUI() {
  if (ScenarioBackClink()) return true;
  if (history_.empty()) {
    ChangeLobbyLayerUI(LobbyView::School, false);
  } else if (CGameUI* top = FindPopupUI(history_.back()); !top || !top->BackClinkQuestion()) {
    BackHistoryClose();
  }
  checkGuide();
  LayerEventMgr::RunLayerEventUnit(EventId::CheckLevelUp);
  nextClosePopup_ = PopupId::None;
  return true;
}

void LobbyLayer::BackHistoryClose() {
  if (history_.empty()) return;
  if (!BackSmallClose()) {
    if (history_.back() == PopupId::Chat) return HideChatPopup();
    closeTopPopup();
  }

  PopupId below = PopupId::None;
  if (!history_.empty()) {
    below = history_.back();
    history_.pop_back();
    GetPopupUI(below);
  }
  // A small popup leaves the bar's title alone, so the title of the popup just closed would stay: first give the bar
  // the title of the screen that the small popup stands on.
  if (IsSmollPopup(below)) {
    const auto beneath = std::find_if(history_.rbegin(), history_.rend(), [](PopupId id) { return !IsSmollPopup(id); });
    setHudTopMode(beneath == history_.rend() ? PopupId::None : *beneath);
  }
  setHudTopMode(below);
  HudBgClose();
  LayerEventMgr::RunLayerEventUnit(EventId::CheckBadges);
}

bool LobbyLayer::BackSmallClose() {
  const auto found = std::find_if(history_.rbegin(), history_.rend(), [this](PopupId id) {
    const CGameUI* screen = FindPopupUI(id);
    return popupKind(id) == PopupKind::Small && (!screen || screen->isVisible());
  });
  if (found == history_.rend()) return false;
  const PopupId id = *found;
  hidePopup(id);
  std::erase(history_, id);
  return true;
}

void LobbyLayer::BackHistorySilenceClose() {
  if (!history_.empty()) closeTopPopup();
}

void LobbyLayer::closeTopPopup() {
  const PopupId id = history_.back();
  if (CGameUI* screen = FindPopupUI(id)) {
    screen->setVisible(false);
    engine::log::debug("popup hidden: {}", id);
    subPopupClose(id);
  }
  std::erase(history_, id);
}

void LobbyLayer::subPopupClose(PopupId id) {
  if (id == PopupId::ManagementEnchant) LayerEventMgr::RunLayerEvent(EventId::EnchantClosed);

  // The popup of the monster or boss that the deck was for looks at its target again.
  const auto* deck = findPopup<LobbyDeckPopup>(id);
  if (!deck) return;
  const eDeckSettingType mode = deck->popupMode();
  if (mode != eDeckSettingType::Monster && mode != eDeckSettingType::Boss) return;
  const PopupId target = mode == eDeckSettingType::Boss ? PopupId::WorldBoss : PopupId::WorldMonster;
  if (auto* popup = findPopup<WorldMapGamePopup>(target)) popup->setWorldPos(deck->targetTile());
}

void LobbyLayer::ALLHideUI() {
  history_.clear();
  uncoverPopups();
  setHudTopMode(PopupId::None);
  HudBgClose();
  nextClosePopup_ = PopupId::None;
  for (const auto& [id, screen] : std::map{popups_}) {
    if (screen && screen->isVisible()) screen->setVisible(false);
  }
}

void LobbyLayer::HudBgClose() {
  if (IsLobbyPopup()) return;
  if (history_.empty()) {
    setHudBackdrop(PopupId::None);
    m_LayerPopupState = PopupId::None;
  }
  if (auto* hud = as<LobbyHud>(hud_)) hud->popupBgClose();
}
