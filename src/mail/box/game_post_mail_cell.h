#pragma once

#include <memory>

#include "ui/framework/base/game_ui.h"

class PostInfo;

namespace engine {
class Text;
}

/// A letter in the mail box: title, sender, the start of the message, date and icon.
class GamePostMailCell : public CGameUI {
 public:
  bool init() override;
  /// The base's form, for a list that hands over an object, stays in view beside this.
  using CGameUI::SetItem;
  void SetItem(std::shared_ptr<PostInfo> post);
  void setCellUI();

 private:
  void onDetail();
  void onDelete();

  std::shared_ptr<PostInfo> post_;
  engine::Text* message_ = nullptr;
  engine::Size messageLimit_;
  engine::Ref<engine::Text> more_;
};
