#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

class GameTableViewUI;
class GameWorldSoldierCell;
enum class WorldAffectType;
struct DataSolder;
struct sWorldMoveSoldier;

/// One kind of soldier that can go: how many are chosen of how many are at home.
struct sSoldierReady {
  int chosen = 0;
  int available = 0;
  const DataSolder* row = nullptr;
};

/// The soldiers that go with a march, or stay in the school's defence: a row for each kind at home, under a limit
/// that the deck's grades set. It draws into its parent's layout:
///
///     soldiers_ = addUI<GameWorldSoldierReady>();
///     soldiers_->SetListView(get<Text>("num_soldier"), get<Text>("num_battle_point"), get("notice"),
///     *get("listview")); soldiers_->SetParentInfo(grades, battlePoint, WorldAffectType::SoldierMoveNumPlus);
///     ...
///     soldiers_->GetSoldierInfo(march);
class GameWorldSoldierReady : public CGameUI {
 public:
  using CGameUI::SetListView;
  static constexpr engine::Size kCellSize{462, 80};

  ~GameWorldSoldierReady() override;

  /// Any of the texts may be null. The list takes the place of `placeholder`, which hides.
  void SetListView(engine::Text* countText, engine::Text* battlePointText, engine::Node* notice,
                   engine::Node& placeholder);
  /// Sets the limit from the deck, and lists the soldiers anew with none chosen (with the defence's for
  /// `SoldierDefNumPlus`).
  void SetParentInfo(int grades, double deckBattlePoint, WorldAffectType bonus);

  /// Writes the chosen soldiers into the march, in list order.
  void GetSoldierInfo(sWorldMoveSoldier& march) const;
  /// Every count back to 0.
  void GetSoldierInit();

  [[nodiscard]] int limit() const { return limit_; }
  [[nodiscard]] int chosenTotal() const { return chosenTotal_; }
  [[nodiscard]] std::span<const sSoldierReady* const> entries() const { return order_; }

  /// What the cell's controls may make of a count: at most the limit left and the soldiers at home.
  [[nodiscard]] int clampCount(const sSoldierReady& entry, int wanted) const;
  /// A new count of a row, from its controls.
  void setCount(sSoldierReady& entry, int count);

  void setVisible(bool visible) override;
  void clear() override;

 private:
  void LoadSoldierList(bool reset);
  void SetDefSoldierInfo(std::span<const DataId> soldiers, std::span<const int> counts);
  void ReLoadData(bool registerReturn);
  void UpdateBattleInfo();
  void SoldierReturn();
  void sortEntries();

  engine::Weak<engine::Text> countText_;
  engine::Weak<engine::Text> battlePointText_;
  engine::Weak<engine::Node> notice_;
  engine::Weak<GameTableViewUI> table_;
  WorldAffectType bonus_{};
  double deckBattlePoint_ = 0;
  double soldierBattlePoint_ = 0;
  int chosenTotal_ = 0;
  int limit_ = 0;
  std::map<DataId, std::unique_ptr<sSoldierReady>> entries_;
  std::vector<sSoldierReady*> order_;
};
