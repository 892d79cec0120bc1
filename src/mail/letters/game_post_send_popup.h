#pragma once

#include <string_view>

#include "ui/framework/base/game_ui.h"

namespace engine {
class TextField;
}

/// Writes a letter to a player by nickname. Whoever opens it for a known player fills the receiver with
/// `sendNickName` once it shows.
class GamePostSendPopup : public CGameUI {
 public:
  bool init() override;
  void UiEvent() override;
  void setVisible(bool visible) override;

  void sendNickName(std::string_view nickname);

 private:
  void onSend();
  void onClose();
  void postSendClose();

  engine::TextField* title_ = nullptr;
  engine::TextField* receiver_ = nullptr;
  engine::TextField* message_ = nullptr;
};
