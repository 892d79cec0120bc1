#pragma once

#include <string>

#include "cards/grade_up/grade_up_popup.h"
#include "registry/affect_type.h"

struct DataAffect;
class GameItem;

/// The result of an equipment card's grade-up: its picture, and each of its extra stats before and after.
class LobbyAdvanceItemPopup : public GradeUpPopup {
 public:
  bool init() override;
  void SetItem(engine::Object* item) override;

  /// The card's stats at the top of the old grade: one grade lower, at level 1 and enchant step 5.
  [[nodiscard]] static DataAffect statsBefore(const GameItem& card);
  /// A stat as the page prints it.
  [[nodiscard]] static std::string statText(AFFECT_TYPE kind, float value);

 private:
  std::string_view backlightHolder() const override { return "Node_effect_item_deck"; }
  void showAbilities(GameItem& card);
};
