#pragma once

#include <string_view>

#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

class CConsumeItem;
class GameConsumeItem;
struct DataConsumeItem;

/// One consumable of the bag: held, with its use buttons, or sold, with its price.
class GameConsumeListCard : public CGameUI {
 public:
  enum State { Buy = 0, UseOnce = 1, UseOrChain = 2 };

  bool init() override;
  void Start() override;

  void SetConsumeItem(CConsumeItem* item);
  void SetDataConsume(const DataConsumeItem* row);
  void SetButtonState(int state);
  void SetBuyJam(int price);
  void SetName(std::string_view name);
  void SetInfo(std::string_view description);

  virtual void onUse(engine::Widget* sender);
  virtual void onChainUse();
  virtual void onBuy();

 private:
  /// Uses one: at once, or after asking when a buff of the kind runs already.
  void useOne(const CConsumeItem& item, engine::Widget* sender);
  /// Not while the rage runs, and after asking while a shield runs.
  void useShield();
  static void sendUse(DataId id, const std::string& data, bool numeric);

  DataId id_ = 0;
  GameConsumeItem* icon_ = nullptr;
};
