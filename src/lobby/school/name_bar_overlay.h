#pragma once

#include <vector>

#include "engine/scene/node.h"

class GameLobbyNameBarUI;

/// Draws the school's name bars after every figure, so that no figure, however near the viewer, covers a name.
///
/// A bar stays a child of its figure, and follows it, turns with it and hides with it as before: while the overlay is
/// in the running scene, the bar only hands its place over when its figure is walked, and is drawn from there when the
/// overlay is walked. It belongs in a tier in front of the figures'.
///
/// Bars that would cover one another are stacked: the bar of the figure nearest the viewer stays where it is, and each
/// bar behind it rises just above the bars that it would meet. In a crowd too thick for that, the bars furthest back
/// are left out until their figures step away.
class NameBarOverlay : public engine::Node {
 public:
  /// Keeps the bar for the overlay of the running scene, to draw this frame. False without one: draw it in place.
  [[nodiscard]] static bool defer(GameLobbyNameBarUI& bar, const engine::Transform& parentToWorld);

  void visit(engine::DrawList& list, const engine::Transform& parentToWorld) override;

 protected:
  void onEnter() override;
  void onExit() override;
  void teardown() override;

 private:
  struct Deferred {
    engine::Weak<GameLobbyNameBarUI> bar;
    engine::Transform parentToWorld;
  };

  /// Moves the bars that would overlap, in place.
  static void stack(std::vector<Deferred>& bars);
  void leave();

  std::vector<Deferred> m_vecDeferred;
};
