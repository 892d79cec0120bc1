#pragma once

#include <memory>

#include "ui/framework/base/game_ui.h"

class PostInfo;

/// A gift in the mail box: title, two lines, icon and the button that shows what it holds.
class GamePostGiftCell : public CGameUI {
 public:
  bool init() override;
  /// The base's form, for a list that hands over an object, stays in view beside this.
  using CGameUI::SetItem;
  void SetItem(std::shared_ptr<PostInfo> post);

 private:
  void onReceive();

  std::shared_ptr<PostInfo> post_;
  /// Part of the row's look; nothing is written there.
  engine::Node* info_ = nullptr;
};
