#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"
#include "support/player.h"

class CGameUI;
class LobbyLayer;

/// Walks a lobby through its screens and photographs each, as shots/every_screen/<width>x<height>/<what>.png.
class ScreenTour {
 public:
  ScreenTour(Player& player, engine::Size size) : player_(player), size_(size) {}

  [[nodiscard]] LobbyLayer& lobby() const;

  /// Photographs what is seen, and expects no light letters on the paper of its popups and message boxes: a figure or a
  /// name there is written in ink.
  void shoot(std::string_view what);
  /// Closes every popup and message box, and brings the home view back: the school, or the city map.
  void closeAll();
  void setHome(LobbyView view) { home_ = view; }

  /// Taps the button and lets what it opens come to rest; a tooltip's button is held, and shot while held. When nothing
  /// on the screen changed, no popup opened and no command went out, it counts as a button that does nothing, unless it
  /// is the tab that is open. Gives whether it answered; a button out of reach counts as answered here, since it is
  /// listed apart.
  bool press(engine::Node& button, std::string_view what);
  /// Takes back the note that the press of that name answered nothing, for a caller that has seen why.
  void forgive(std::string_view what) { std::erase(idle_, what); }

  /// Whether the last `press` sent a command, or left the lobby: what the server holds may have changed.
  [[nodiscard]] bool pressChangedState() const { return changedState_; }
  /// Whether `shoot` expects no light letters on paper; on by default.
  void lookAtLetters(bool look) { looksAtLetters_ = look; }
  /// Whether `press` notes a button that the touch cannot reach, rather than failing; off by default.
  void noteUnreachable(bool note) { notesUnreachable_ = note; }

  [[nodiscard]] const std::vector<std::string>& idle() const { return idle_; }
  /// The buttons that showed but that a tap could not reach.
  [[nodiscard]] const std::vector<std::string>& covered() const { return covered_; }
  /// Notes a button that shows enabled but whose touch is switched off, once by its name; such a button is not
  /// pressed, and its caller must tell why it takes no touch.
  void noteUntouchable(std::string_view what);
  [[nodiscard]] const std::vector<std::string>& untouchable() const { return untouchable_; }
  /// Writes the idle buttons beside the shots, one a line.
  void writeIdleList(std::string_view group) const;

 private:
  struct Look {
    std::vector<PopupId> history;
    const engine::Node* view = nullptr;
    std::vector<std::string> words;
    /// The newest line of each channel of the chat.
    std::vector<const void*> newestLines;
    /// What each shown node looks like: its text, tint, picture and whether it takes a touch. A count or a choice
    /// that changes is an answer; a clock or a glow that changes by itself is not.
    std::map<const engine::Node*, std::string> marks;
  };
  [[nodiscard]] Look look() const;
  [[nodiscard]] std::string folder() const;

  Player& player_;
  engine::Size size_;
  LobbyView home_ = LobbyView::School;
  std::vector<std::string> idle_;
  std::vector<std::string> covered_;
  std::vector<std::string> untouchable_;
  bool changedState_ = false;
  bool looksAtLetters_ = true;
  bool notesUnreachable_ = false;
};

/// The sizes that every screen is seen at: the usual one, an old square-ish one and a tall phone's.
[[nodiscard]] std::vector<engine::Size> everyScreenSize();
/// The visible buttons below the node, from the top left, line by line.
[[nodiscard]] std::vector<engine::Node*> visibleButtons(engine::Node& root);
/// Of those, the ones that take a tap: enabled, and taking touches.
[[nodiscard]] std::vector<engine::Node*> enabledButtons(engine::Node& root);
/// Of the visible buttons, those that show enabled but whose touch is switched off: a picture in a button's frame, or
/// a button switched off by mistake, which only a list of reasons tells apart.
[[nodiscard]] std::vector<engine::Node*> untouchableButtons(engine::Node& root);
