#pragma once

#include <string>
#include <vector>

#include "data/reply.h"
#include "ui/framework/base/game_ui.h"

namespace engine {
class Button;
class ListView;
}  // namespace engine

class GameShopChildUI;
class GameShopTabButton;
struct sShopGoodsInfo;

/// The shop: a strip of tabs and the seven goods pages, all read from "UIDATA/ShopChildUI.json". Every showing opens
/// the first tab of the strip; the HUD then picks a page with `SetSelectBtn`.
class GameShopPopupUI : public CGameUI {
 public:
  bool init() override;
  void UiEvent() override;
  void Start() override;
  /// The bus gives an event to one handler, and the shop and its event popups each want the news of the shop:
  /// showing takes it.
  void setVisible(bool visible) override;

  /// Selects the tab of that id and shows the page of that number. Always true.
  bool SetSelectBtn(int id);
  void SetSelectIndex(int index);
  /// Renews the tabs' red dots; the tab being selected never has one.
  void SetAlarm(int id);

  /// Fills the goods from the table of that page; false, with the goods as they were, when it has no row.
  static bool GoodsinfoUpdate(int page, sShopGoodsInfo* goods);
  /// Gives the button the picture of that price.
  static void GoodsBuyButtonImage(int price, engine::Button* button);

  /// The folder of the shop's pictures.
  static inline std::string g_strPath;

  [[nodiscard]] const std::vector<GameShopTabButton*>& tabs() const { return tabs_; }
  [[nodiscard]] const std::vector<GameShopChildUI*>& pages() const { return pages_; }
  [[nodiscard]] int currentTab() const { return currentTab_; }

 private:
  void LoadJson();
  void CreateTabButton(Reply rows);
  void ShopReflash();
  void onRetraction();
  [[nodiscard]] int currentTabId() const;

  std::vector<GameShopTabButton*> tabs_;
  std::vector<int> tabIds_;
  std::vector<GameShopChildUI*> pages_;
  int currentTab_ = 0;
  engine::ListView* strip_ = nullptr;
  engine::Node* pageHolder_ = nullptr;
};
