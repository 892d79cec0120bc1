#pragma once

#include <functional>

#include "data/reply.h"
#include "registry/popup_id.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine
class GameMode;

/// What the guide's steps borrow from the folders above it. The app fills these in when it makes `GuideManager` the
/// guide of the scene layers, which is the only way that its steps are reached.
struct GuideHooks {
  /// Runs a step's commands: `GameActionManager::GuideRunGameAction`.
  std::function<void(GameMode* mode, Reply commands)> runAction;
  /// What takes the clicks on a target: the frame of a card widget, what takes a fighter's touches, or the target
  /// itself when it is a button. May give null.
  std::function<engine::Widget*(engine::Node* target)> clickableOf;
  /// The lobby's main view: `BaseLayer::m_LayerState`.
  std::function<LobbyView()> lobbyView;
};

[[nodiscard]] GuideHooks& guideHooks();
