#pragma once

#include "ui/framework/base/game_ui.h"

class CConsumeItem;
struct DataConsumeItem;

/// A row of the consumable bag, with room for two cards.
class GameConsumeList : public CGameUI {
 public:
  static constexpr int kCards = 2;

  bool init() override;

  /// `slot` is 0 or 1.
  void SetConsumeItem(int slot, CConsumeItem* item);
  void SetDataConsume(int slot, const DataConsumeItem* row);
  void AllRemoveConsume();

 private:
  engine::Node* holder(int slot);
};
