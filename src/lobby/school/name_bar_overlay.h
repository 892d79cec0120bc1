#pragma once

#include <functional>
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
/// bar behind it rises just above the bars that it would meet. A bar that cannot rise far enough goes a little below
/// what it meets instead; in a crowd too thick for either, the bars furthest back are left out until their figures
/// step away. Fixed boxes, such as the signs painted on the buildings, keep their
/// place before every bar, so that a bar that would meet one rises over it as over a nearer bar; so do the buttons of
/// the layer drawn over the school, which would hide a bar under them, and the guide's task panel among them.
class NameBarOverlay : public engine::Node {
 public:
  /// The boxes that bars keep clear of, in the local space of `frame`, which they follow.
  void setFixedBoxes(const engine::Node& frame, std::vector<engine::Rect> boxes);
  /// The fixed boxes on the screen, now.
  [[nodiscard]] std::vector<engine::Rect> fixedBoxes() const;
  /// The layer drawn over the school, such as the HUD, whose buttons bars keep clear of as of the fixed boxes. It is
  /// asked for at every frame, and may be missing.
  void setCoveringLayer(std::function<const engine::Node*()> layer);
  /// The boxes of the covering layer's buttons and of the guide's task panel on the screen, now, each with what it
  /// holds.
  [[nodiscard]] std::vector<engine::Rect> coveringBoxes() const;
  /// From the next frame on, keeps where the bars went for whoever looks, such as a test: the boxes that follow.
  void recordBoxes() { m_bRecords = true; }
  /// While recording, the boxes that the bars of the last frame kept clear of, on the screen: the covering buttons and
  /// the fixed boxes.
  [[nodiscard]] const std::vector<engine::Rect>& keptClearBoxes() const { return m_vecKeptClear; }
  /// While recording, the boxes of the bars drawn in the last frame, on the screen.
  [[nodiscard]] const std::vector<engine::Rect>& drawnBoxes() const { return m_vecDrawnBoxes; }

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

  /// Moves the bars that would overlap, in place, and keeps the boxes of those left in.
  void stack(std::vector<Deferred>& bars);
  void leave();

  std::vector<Deferred> m_vecDeferred;
  engine::Weak<const engine::Node> m_pFixedFrame;
  std::vector<engine::Rect> m_vecFixedBoxes;
  std::function<const engine::Node*()> m_fnCoveringLayer;
  std::vector<engine::Rect> m_vecKeptClear;
  std::vector<engine::Rect> m_vecDrawnBoxes;
  bool m_bRecords = false;
};
