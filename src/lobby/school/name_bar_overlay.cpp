#include "lobby/school/name_bar_overlay.h"

#include "lobby/school/game_lobby_name_bar_ui.h"

using namespace engine;

namespace {

NameBarOverlay* g_pRunning = nullptr;

}  // namespace

bool NameBarOverlay::defer(GameLobbyNameBarUI& bar, const Transform& parentToWorld) {
  // A hidden overlay is not walked, and would keep what it was handed.
  if (!g_pRunning || !g_pRunning->isVisibleInTree()) return false;
  g_pRunning->m_vecDeferred.push_back({&bar, parentToWorld});
  return true;
}

void NameBarOverlay::visit(DrawList& list, const Transform& parentToWorld) {
  Node::visit(list, parentToWorld);
  // A bar may remove figures as it is drawn, so the list is taken first.
  for (const Deferred& deferred : std::exchange(m_vecDeferred, {})) {
    if (GameLobbyNameBarUI* bar = deferred.bar.get()) bar->drawDeferred(list, deferred.parentToWorld);
  }
}

void NameBarOverlay::onEnter() {
  g_pRunning = this;
}

void NameBarOverlay::onExit() {
  leave();
}

void NameBarOverlay::teardown() {
  leave();
  Node::teardown();
}

void NameBarOverlay::leave() {
  if (g_pRunning == this) g_pRunning = nullptr;
  m_vecDeferred.clear();
}
