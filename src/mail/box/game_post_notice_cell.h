#pragma once

#include "mail/model/game_post_manager.h"
#include "ui/framework/base/game_ui.h"

/// A notice of the server: title, two lines, and a button that opens its web page. A notice without one, and a tap
/// anywhere else on the card, opens the whole notice to read.
class GamePostNoticeCell : public CGameUI {
 public:
  bool init() override;
  /// The base's form, for a list that hands over an object, stays in view beside this.
  using CGameUI::SetItem;
  void SetItem(const sNoti& notice);
  void setCellUI();

  /// Only web addresses are handed to the desktop's opener, whole, as one argument.
  [[nodiscard]] static bool isWebAddress(std::string_view link);

 private:
  void onInfo();
  void onRead();

  sNoti notice_;
};
