#pragma once

#include "ui/framework/base/game_ui.h"

/// Reads the mail store's current letter. A guild letter, or a letter that has gone, shows empty texts.
class GamePostMsgDetailPopup : public CGameUI {
 public:
  bool init() override;
  void setVisible(bool visible) override;
  void setPost();

 private:
  void fill(std::string_view title, std::string_view sender, std::string_view date, std::string_view message);
};
