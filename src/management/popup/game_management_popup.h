#pragma once

#include <functional>

#include "engine/scene/ref.h"
#include "registry/ids.h"
#include "ui/framework/popups/base_popup.h"

class Character;
class GameItem;
class GameManagementInfo;
class GameManagementItemChange;
class GameManagementItemInfo;
class GameManagementList;
class ManagementMaterialList;

/// The management screen: the character panel and the card list, and over them, when needed, the panel of a piece of
/// equipment and the comparison of two pieces. For enchanting it swaps both for the material list and opens the
/// enchant popup on top. It draws nothing itself: it shows the panels and hands them the cards that are tapped.
///
///     auto* popup = layer.GetPopupUIT<GameManagementPopup>(PopupId::Management);
///     popup->setManagementListMode(1);  // the equipment tab
class GameManagementPopup : public BasePopup {
 public:
  using MaterialListFactory = std::function<engine::Ref<ManagementMaterialList>(BaseLayer* layer)>;
  /// Makes the enchant material list; without it the popup has an empty one.
  static MaterialListFactory& materialListFactory();

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;
  void clear() override {}

  /// 0: the card list; 1 or 2: the enchant material list in its place.
  void setManagementMode(int mode);
  /// The card list on a tab, 0 characters or 1 equipment, browsing.
  void setManagementListMode(int tab);
  /// Swaps the panels for the enchant material list.
  void showInchant();
  /// Opens the enchant popup on the card, and has the material list offer what may enchant it.
  void InChantCardSelect(GameItem* target, int listState);
  /// The character panel's equipment slots go back to showing their pieces.
  void slotItemDisable();
  /// The figure that the character panel made for its card; null when none.
  [[nodiscard]] Character* getSelectCharacter() const;
  void changeItemInfoPopupMode(bool mode, int unused);
  /// The character panel shows the focused character.
  void setInfoMainChar();
  void showItemInfoShow(bool show, bool fromSlot, CardId item);
  /// The focused character: the first one so marked, or else the representative, which gets the mark. Null when
  /// neither is in the inventory.
  GameItem* setFirstSelectCharacter();
  /// Clears the focus of every character.
  static void setNoneSelectCharacter();

  // The picking of enchant materials
  void selectReinforceListChar(CardId id);
  void selectReinforceListItem(CardId id);

  [[nodiscard]] GameManagementInfo* info() const { return info_; }
  [[nodiscard]] GameManagementList* list() const { return list_; }
  [[nodiscard]] ManagementMaterialList* materialList() const { return materialList_; }
  [[nodiscard]] GameManagementItemInfo* itemInfo() const { return itemInfo_; }
  [[nodiscard]] GameManagementItemChange* itemChange() const { return itemChange_; }

 private:
  void eventlistCharSelect(CardId id);
  void eventlistItemSelect(CardId id);
  void eventlistInchantCharSelect(CardId id);
  void eventlistInchantItemSelect(CardId id);
  void levelUpClose();
  void slotItemSelect(CardId item);
  void slotItemChange(CardId item);

  void toggleSale(GameItem& card);
  /// Marks the first listed card with this id as a material, or unmarks it; false when the list is full.
  void toggleMaterial(CardId id);

  GameManagementInfo* info_ = nullptr;
  GameManagementList* list_ = nullptr;
  ManagementMaterialList* materialList_ = nullptr;
  GameManagementItemInfo* itemInfo_ = nullptr;
  GameManagementItemChange* itemChange_ = nullptr;
  CardId pendingMaterial_ = 0;
};
