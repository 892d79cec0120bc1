#pragma once

#include "school/facilities/training/game_workbench.h"

class ReSkeletonAnimation;

/// The workshop: the selected equipment goes under a press that waits, and stamps while it is practised. Worn
/// equipment is taken off its wearer first.
class GameTrainningTamBorund : public GameWorkbench {
 public:
  GameTrainningTamBorund() : GameWorkbench(WorkbenchKind::kWorkshop) {}

  void setVisible(bool visible) override;
  void clear() override;

  /// Takes the equipment off its wearer, who keeps the rest.
  void EquipItemCard(CardId item);

 protected:
  void showModel(GameItem* card) override;
  void removeModel() override;
  void setModelState(int panel) override;
  bool mayPlace(GameItem& card) override;
  [[nodiscard]] engine::Ref<CGameUI> makeCell() override;

 private:
  engine::Weak<ReSkeletonAnimation> effect_;
};
