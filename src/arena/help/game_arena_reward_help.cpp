/*
 * Shows one of two prepared pages in a list view, picked by two tab buttons. Both pages are built
 * once in init and stay in pages_, and SetTab moves the chosen one into a new list item each time.
 * Until clear runs, switching tabs therefore reuses the same nodes.
 */
#include "arena/help/game_arena_reward_help.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/widget.h"

namespace {

constexpr std::array<const char*, 2> kPageLayouts = {"ui/Arena/Arena_info_tier.csb", "ui/Arena/Arena_info_reward.csb"};

}  // namespace

bool GameArenaRewardHelp::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Arena/Arena_info_base.csb");
  tabs_[0] = addBtnFunc("button_tier", &GameArenaRewardHelp::onTab);
  tabs_[1] = addBtnFunc("button_reward", &GameArenaRewardHelp::onTab);
  // The helper's negative answer, which onTab treats as no match, becomes tab 0 here.
  selected_ = std::max(0, ButtonTabEnableTextOn(tabs_[0], tabs_, "text_on", "text_off"));
  for (size_t page = 0; page < pages_.size(); ++page) pages_[page] = getCSS(kPageLayouts[page]);
  list_ = get<engine::ListView>("listview");
  addBtnClosePopup("button_exit");
  return true;
}

void GameArenaRewardHelp::clear() {
  for (engine::Ref<engine::Node>& page : pages_) {
    if (page) page->removeFromParent();
    page = nullptr;
  }
}

void GameArenaRewardHelp::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  if (visible) SetTab(static_cast<int>(Tab::Tiers));
}

void GameArenaRewardHelp::onTab(engine::Widget* button) {
  const int index = ButtonTabEnableTextOn(button, tabs_, "text_on", "text_off");
  if (index < 0) return;
  selected_ = index;
  SetTab(index);
}

void GameArenaRewardHelp::SetTab(int index) {
  if (index < 0 || index >= std::ssize(pages_) || !list_) return;
  engine::Node* page = pages_[index].get();
  if (!page) return;
  const auto* sample = get("img_size_sample", page);
  const engine::Size size = sample ? sample->contentSize() : page->contentSize();
  // A node has one parent at most, so the page must leave its old item before addChild. The
  // reference in pages_ keeps it alive while it has no parent.
  page->removeFromParent();
  list_->removeAllItems();
  const auto item = engine::make<engine::Widget>(size);
  item->addChild(page);
  list_->pushItem(item);
}
