#pragma once

#include "registry/ids.h"
#include "ui/framework/popups/base_popup.h"

class GameIllustrateCharInfo;
class GameIllustrateItemInfo;
class GameIllustrateList;

/// The collection book: the list of collections on the right, and on the left the page of the card last chosen.
///
/// Other screens steer it with `ShowCollectionTab`, `ShowCollectionChar` and `ShowCollectionItem`. After a test battle
/// started from its character page, the lobby opens it again and calls `reOpenMode`. `CollectionChanged`, raised by
/// the collection's reply and as each card arrives, redraws its rows and, while it is shown, its counts.
class GameIllustratePopup : public BasePopup {
 public:
  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;

  /// Goes back to the tab, scroll offset and page that the test battle was started from; nothing when none was.
  void reOpenMode();

  [[nodiscard]] GameIllustrateList& list() const { return *list_; }
  [[nodiscard]] GameIllustrateCharInfo& characterPage() const { return *characterPage_; }
  [[nodiscard]] GameIllustrateItemInfo& itemPage() const { return *itemPage_; }

 private:
  void showCharacter(int dataId, int grade, bool scroll);
  void showItem(int dataId, int grade, bool scroll);
  void showPage(bool character);

  GameIllustrateList* list_ = nullptr;
  GameIllustrateCharInfo* characterPage_ = nullptr;
  GameIllustrateItemInfo* itemPage_ = nullptr;
};
