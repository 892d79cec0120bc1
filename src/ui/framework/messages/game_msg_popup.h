#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "registry/message_id.h"
#include "ui/framework/messages/message_callback.h"
#include "ui/framework/popups/game_popup.h"

/// The message box: a notice or a question with buttons, or a message that passes by itself, as its row of
/// "jsondata/MessagePopup.csv" says. Open one with `BaseLayer::SetMsgPopup`. Hiding it closes it.
class GameMsgPopup : public GamePopup {
 public:
  bool init() override;
  void setVisible(bool visible) override;
  /// A message that passes by itself holds, unseen, while a celebration shows.
  void waitFor(PassingWaits waits) override;

  /// Fills the box; false when the id has no row. A button hides the box, then calls back with the payload.
  /// A passing message lets touches through, unless it is given the second callback.
  bool SetMsgPopup(MessageId id, simple::mem_ostream payload, MessageCallback onOk,
                   std::optional<MessageCallback> onCancel = std::nullopt);
  [[nodiscard]] MessageId messageId() const { return id_; }
  /// A message that passes by itself and lets touches through to the screen beneath, which it covers for nothing.
  [[nodiscard]] bool letsTouchesThrough() const { return letsTouchesThrough_; }
  [[nodiscard]] bool asksTheAnswer() const override { return !letsTouchesThrough_; }
  /// The message as its table row gives it, before any number is filled in.
  [[nodiscard]] const std::string& rowText() const { return rowText_; }

  // Each setter does nothing on a box that lacks its place. In texts, "<br>" breaks the line.

  void SetMsgText(std::string_view text);
  /// What the message says now.
  [[nodiscard]] const std::string& msgText() const { return text_; }
  /// Shows the text below the row's own.
  void SetAddText(std::string_view text);
  /// The second, smaller message.
  void SetAddText_2(std::string_view text);
  void SetCaptionText(std::string_view text);
  /// A sprite frame, without ".png"; an empty name hides the picture.
  void SetImage(std::string_view name, float scale = 1);
  /// What the buy button shows.
  void SetPrice(int price);
  void SetPrice(std::string_view price);
  void SetBuyIcon(std::string_view frame);

 private:
  enum class Type { Notice = 0, Question = 1, Purchase = 2, EndGame = 3, GoToStore = 4, Status = 5 };

  void SetType(Type type);
  void showPassing(Type type);
  void write(engine::Text* widget, std::string_view text);
  void SetBgSize();
  void HideTextMsg();
  void answer(const MessageCallback& callback);

  MessageId id_ = MessageId::None;
  bool letsTouchesThrough_ = false;
  std::string rowText_;
  std::string text_;
  engine::Text* message_ = nullptr;
  /// The layout of a message that passes by itself.
  engine::Node* passing_ = nullptr;
  simple::mem_ostream payload_;
  MessageCallback onOk_;
  MessageCallback onCancel_;
};
