#pragma once

#include <vector>

#include "mail/reports/battle/soldier_cell_info.h"
#include "ui/framework/popups/game_popup.h"

class GameTableViewUI;
struct sPostDetailGatheringInfo;
struct sPostSoldierInfo;
struct sPostSoldiers;

/// The soldiers that each side of the current report brought, by player and by kind, with their losses.
///
/// It serves battles of five against five, musters and school battles; any other report gives an empty table. The
/// attacking section always comes first under the ally title: the viewer's side shows in the colour of the names.
class GamePostSoldierDetail : public GamePopup {
 public:
  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;

  /// Builds the lines anew; `reset` goes back to the first.
  void ReLoadData(bool reset);

  [[nodiscard]] const std::vector<SoldierCellInfo>& lines() const { return lines_; }

 private:
  void LoadSoldierCell();
  void PushTitle(bool ally);
  void PushAttribute(const sPostSoldiers& soldiers);
  void PushPlayer(std::string_view name, bool ownSide);
  void PushSoldier(const std::vector<sPostSoldierInfo>& groups);
  void PushGatherSoldier(const sPostDetailGatheringInfo& side, bool ownSide);

  std::vector<SoldierCellInfo> lines_;
  GameTableViewUI* table_ = nullptr;
  /// Its layout, which stands below the top bar.
  engine::Node* window_ = nullptr;
};
