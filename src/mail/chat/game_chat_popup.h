#pragma once

#include <array>
#include <string>
#include <string_view>

#include "mail/model/chat_data.h"
#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/popups/base_popup.h"

class GameTableViewUI;

namespace engine {
class Button;
class TextField;
}  // namespace engine

/// The chat window: one channel's entries, newest at the bottom, and the line being typed. Going back hides it, so it
/// keeps its place while the lobby runs.
class GameChatPopup : public BasePopup, public LobbyChatPopup {
 public:
  /// The tab shown, kept from one window to the next. The HUD's chat line follows it.
  static int m_chatType;
  /// How far past its oldest line the guild list must be pulled before older lines are asked for.
  static constexpr float kPullForOlder = 150;

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;
  void update(float dt) override;

  /// Takes "x,y<br>shown text": the link goes out with the next line, and the text goes into the field.
  void setLinkData(std::string_view link) override;

  [[nodiscard]] const std::string& heldLink() const { return link_; }
  [[nodiscard]] GameTableViewUI* list() const { return list_; }

 private:
  void onTap(engine::Widget* button);
  void setTap(int tab);
  void onSend();
  /// A line that starts with "/": never sent.
  void ChatCommand(std::string_view text);
  void onListDown();
  void onchatRefresh();
  void chatRefresh();
  void chatTopRefresh();

  [[nodiscard]] ChatChannel channel() const { return static_cast<ChatChannel>(m_chatType); }
  [[nodiscard]] CChatData* entryAt(int index) const;

  engine::TextField* field_ = nullptr;
  engine::Node* area_ = nullptr;
  std::array<engine::Button*, kChatChannelCount> tabs_{};
  engine::Size listSize_;
  engine::Vec2 listPlace_;
  GameTableViewUI* list_ = nullptr;
  std::string link_;
  std::string linkText_;
  bool loading_ = false;
};
