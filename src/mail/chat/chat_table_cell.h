#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/widget.h"
#include "ui/framework/base/game_ui.h"

class CChatData;

namespace engine {
class Text;
}

/// A hot spot over a bubble that holds a tile of the world map: a short tap takes the map there.
class ChatWidget : public engine::Widget {
 public:
  static engine::Ref<ChatWidget> create();
  void setLinkData(std::string_view link) { link_ = link; }
  [[nodiscard]] const std::string& linkData() const { return link_; }

 protected:
  void onTouch(engine::TouchPhase phase, const engine::Touch& touch) override;

 private:
  std::string link_;
};

/// One row of the chat window. The layout is done by the static functions, which also measure the entry, so that a
/// plain node serves to learn a row's size before the row exists.
class ChatTableCell : public CGameUI {
 public:
  /// How far a finger may move and still tap a link.
  static constexpr float kTapSlop = 50;

  bool init() override { return true; }

  /// Replaces what the row holds by the entry: a notice, the player's own bubbles, or another player's.
  static void SetChatData(engine::Node& row, CChatData& entry);
  static void SetSystemChat(engine::Node& row, CChatData& entry);
  static void SetMyChat(engine::Node& row, CChatData& entry);
  static void SetOtherChat(engine::Node& row, CChatData& entry);
  /// Draws the link's coordinates in blue over the place where the line's text holds them.
  static void SetLinkUnderLine(engine::Text& label, std::string_view link, std::string_view text);
};
