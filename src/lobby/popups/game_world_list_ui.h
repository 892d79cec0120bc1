#pragma once

#include <optional>
#include <vector>

#include "player/game_db_mgr.h"
#include "ui/framework/base/game_ui.h"

class GameTableViewUI;

/// A row of the server list. Its button leads to the world map.
class GameWorldCell : public CGameUI {
 public:
  bool init() override;
  void SetServerData(const sServerListData& server);

 private:
  void onMoveButton();
};

/// The game's servers, under a header with the player's own, which is also the last row.
class GameWorldListUI : public CGameUI {
 public:
  bool init() override;
  void Start() override { CreateTableView(); }
  void setVisible(bool visible) override;
  void ReLoadData();

 private:
  void CreateTableView();
  void LoadServerListData();
  void SetMyServer();

  GameTableViewUI* list_ = nullptr;
  // Copies, since a new list may arrive while the popup is open.
  std::optional<sServerListData> ownServer_;
  std::vector<sServerListData> rows_;
};
