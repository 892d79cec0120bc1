#pragma once

#include <string>
#include <vector>

#include "registry/accel_situation.h"
#include "registry/consume_type.h"
#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/popups/game_popup.h"

class CConsumeItem;
class GameTableViewUI;

/// The short-resource popup: the player's consumables that give one resource, how much of it is held, and the shop.
/// The speed-up popups are made on it.
class GameUseConsumePopup : public GamePopup, public LobbyConsumePopup {
 public:
  static constexpr engine::Size kRowSize{861, 82};

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;

  void setConsumeType(ConsumeType type) override { type_ = type; }
  void setHeldAmount(int /*amount*/) override {}
  void SetReflash() override;

  [[nodiscard]] virtual AccelSituation GetSituation() const { return AccelSituation::None; }
  [[nodiscard]] ConsumeType consumeType() const { return type_; }
  /// What a use names: a slot, or a march.
  [[nodiscard]] const std::string& jobText() const { return jobText_; }
  [[nodiscard]] const std::vector<CConsumeItem*>& items() const { return items_; }

  virtual void PopupClose();
  virtual void onShop();

 protected:
  [[nodiscard]] virtual const char* layoutFile() const {
    return "ui/Popup/Lobby_popup/Inventory/Inventory_mini_popup_2.csb";
  }
  virtual void CreateTabelView();
  virtual void SetTitle() {}
  /// Which consumables it lists: of resources, held, of its type.
  virtual void LoadList();
  /// The list, the notice of an empty one and the count.
  void reloadList();
  /// The held amount of what the consumables give.
  virtual void SetHaveCash();

  std::string jobText_;
  ConsumeType type_{};
  std::vector<CConsumeItem*> items_;

 private:
  GameTableViewUI* list_ = nullptr;
};
