#pragma once

#include <string_view>

#include "ui/framework/base/game_ui.h"

class CConsumeItem;
struct DataConsumeItem;

/// A consumable's picture in a frame, with how many are held. Its origin is its centre.
class GameConsumeItem : public CGameUI {
 public:
  static constexpr int kNoCount = -1;

  bool init() override;

  /// Null hides the cell. The second shows no count.
  virtual void SetConsumeItem(CConsumeItem* item);
  virtual void SetDataConsume(const DataConsumeItem* row);
  /// Opens the popup in which the held consumable is used, or only described. The cell binds no button to it.
  virtual void onUse();

  void SetIcon(std::string_view picture);
  void SetCount(int count);

 private:
  void show(const DataConsumeItem* row, int count);

  engine::Weak<CConsumeItem> held_;
};

/// The same cell as a mere picture, for the lists of speed-ups.
class GameConsumeAccelItem : public GameConsumeItem {
 public:
  void onUse() override {}
};
