/*
 * Shows an amount of a currency as a picture and a number in a box. The two classes load different
 * layouts through the same `loadBox`, which turns off the touches of the box's button, and are
 * filled in the same way.
 */
#include "cards/widgets/square/common_item_btn.h"

#include "engine/widgets/button.h"
#include "player/game_db/data_default.h"

namespace {

/// Empty for a stone that does not exist.
std::string_view moneyPicture(std::string_view kind, int id) {
  const auto& pictures = gameConstants().moneyPng;
  if (kind == "gem") return pictures[DataDefault::Gem];
  if (kind == "gpoint") return pictures[DataDefault::Exp];
  if (kind == "energy") return pictures[DataDefault::Energy];
  // Any unknown kind ends here as gold, so below this line only stones are left, and `id` matters
  // for them alone.
  if (kind != "stone") return pictures[DataDefault::Gold];
  // `id` counts from `RedStone`, so the limit is the number of pictures from there to the end. The
  // test for a negative comes before the cast to `size_t`, which would turn -1 into a huge index.
  if (id < 0 || id >= DataDefault::MoneyImageCount - DataDefault::RedStone) return {};
  return pictures[DataDefault::RedStone + static_cast<size_t>(id)];
}

}  // namespace

bool CommonItemBtn::init() {
  loadBox("ui/Public/reward_deck_frame.csb");
  return true;
}

bool CommonRewardItemBtn::init() {
  loadBox("ui/Public/clear_reward_deck_frame.csb");
  return true;
}

void CommonItemBtn::loadBox(std::string_view file) {
  // Comes first, because `base_frame` is looked up in the loaded layout.
  addCSS(file);
  get<engine::Button>("base_frame")->setTouchEnabled(false);
  setSwallowTouches(false);
}

void CommonItemBtn::SetCommonBtn(std::string_view kind, int64_t amount, int id) {
  setAddNodeSpriteFrame(moneyPicture(kind, id), get("Node_reward"));
  setText("number_reward", amount);
}

void CommonItemBtn::setSwallowTouches(bool swallow) {
  get<engine::Button>("base_frame")->setSwallowTouches(swallow);
}
