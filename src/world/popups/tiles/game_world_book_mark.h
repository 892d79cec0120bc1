#pragma once

#include <array>
#include <string>
#include <vector>

#include "player/game_db/world_search.h"
#include "ui/framework/popups/game_popup.h"

namespace engine {
class Button;
class TextField;
}  // namespace engine
class GameTableViewUI;

/// Saves a bookmark of a tile under a name and one of three kinds. The tile command ring opens it, then sets the tile
/// and proposes a name. The name is sent as it stands; the server and the field's limit settle what is allowed.
class GameWorldBookMarkSave : public CGameUI {
 public:
  bool init() override;
  /// Every showing starts with the first kind.
  void setVisible(bool visible) override;

  void SetTilePos(engine::Vec2 tile) { tile_ = tile; }
  void SetTextFieldName(const std::string& name);

  [[nodiscard]] int kind() const { return kind_; }

 private:
  void onCategory(engine::Widget* sender);
  void onSave();

  int kind_ = 0;
  std::array<engine::Button*, sWorldBookMark::kKindCount> tabs_{};
  engine::TextField* name_ = nullptr;
  engine::Vec2 tile_{};
};

/// One row of the bookmark list: its name, its place and how far that lies from the school.
class GameWorldBookMarkCell : public CGameUI {
 public:
  bool init() override;
  /// Null empties and hides the cell.
  void SetData(const sWorldBookMark* bookMark);
  void SetName(const std::string& name);
  void SetPos(engine::Vec2 tile);
  void SetDis(int metres);

  [[nodiscard]] int bookMarkId() const { return id_; }

 private:
  void onGotoPos();
  void onDelete();

  int id_ = 0;
  engine::Vec2 tile_{};
};

/// The bookmark list, with a tab for all kinds and one for each. It follows every change of the stored bookmarks.
class GameWorldBookMarkUI : public GamePopup {
 public:
  bool init() override;
  void UiEvent() override;
  void Start() override { CreateTabelView(); }
  void clear() override {}
  /// Every showing lists all kinds.
  void setVisible(bool visible) override;

  /// Lists a kind (-1 for all), from the top or where the list stands.
  void setTab(int kind, bool fromTop);

  [[nodiscard]] int shownKind() const { return kind_; }
  [[nodiscard]] const std::vector<sWorldBookMark>& shown() const { return bookMarks_; }

 private:
  void CreateTabelView();
  void onSelectButton(engine::Widget* sender);
  void eventUIRefresh();

  int kind_ = sWorldBookMark::kNoKind;
  /// All, then the kinds in order.
  std::array<engine::Button*, sWorldBookMark::kKindCount + 1> tabs_{};
  GameTableViewUI* list_ = nullptr;
  std::vector<sWorldBookMark> bookMarks_;
};
