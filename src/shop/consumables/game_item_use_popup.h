#pragma once

#include "registry/accel_situation.h"
#include "shop/consumables/game_item_info_popup.h"

/// The same, with a button that uses one piece. The march list opens it with the recall item:
///
///     popup->SetConsumeItem(item);
///     popup->SetData(true, std::to_string(march));
class GameItemUsePopup : public GameItemInfoPopup {
 public:
  bool init() override;
  void setVisible(bool visible) override;

  /// Sent with the use; every showing and hiding sets it back to none.
  void setSituation(AccelSituation situation) { situation_ = situation; }

  virtual void onUse();

 private:
  AccelSituation situation_ = AccelSituation::None;
};
