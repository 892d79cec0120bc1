#pragma once

#include <string_view>

#include "ui/framework/popups/game_popup.h"

class CConsumeItem;

namespace engine {
class TextField;
}

/// The nickname change: the new name, which the filter must accept, is sent as the use's data. The server checks its
/// length.
class GameNameChangePopup : public GamePopup {
 public:
  bool init() override;
  void setVisible(bool visible) override;

  void SetConsumeItem(CConsumeItem* item);
  void SetItemName(std::string_view name);

  void onUse();
  void onClose();

 private:
  engine::TextField* field_ = nullptr;
  engine::Weak<CConsumeItem> item_;
};
