#pragma once

#include "school/facilities/training/game_workbench.h"

class Character;
class ReSkeletonAnimation;

/// The gym: the selected character idles beside a sandbag while it waits, and hits it while it trains.
class GameTrainningMerin : public GameWorkbench {
 public:
  GameTrainningMerin() : GameWorkbench(WorkbenchKind::kGym) {}
  ~GameTrainningMerin() override;

  void setVisible(bool visible) override;
  void clear() override;

  [[nodiscard]] Character* shownCharacter() const;

 protected:
  void showModel(GameItem* card) override;
  void removeModel() override;
  void setModelState(int panel) override;
  bool mayPlace(GameItem& card) override;
  [[nodiscard]] bool canStart() const override { return shownCharacter() != nullptr; }
  [[nodiscard]] engine::Ref<CGameUI> makeCell() override;

 private:
  void CreateSpine();
  void RemoveSpine();
  void CompleteSpineAnimation();
  void EventSpineAnimation(std::string_view event);

  engine::Weak<Character> character_;
  engine::Weak<ReSkeletonAnimation> sandbag_;
};
