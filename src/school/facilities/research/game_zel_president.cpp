/*
 * Runs a screen where a tab picks a research tree, a list view holds the drawn page of that tree,
 * and a detail popup shows one research. Opening the screen, tapping a tab and calls for a given
 * research mark the tab in `tab_`, build a page from it where needed and hand a row to the detail.
 * `init` finds the tabs and the list, and `Start` makes the detail.
 */
#include "school/facilities/research/game_zel_president.h"

#include <fmt/format.h>

#include "cards/widgets/info/game_research_card_btn.h"
#include "common/game_share.h"
#include "data/records/school.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/widget.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "school/facilities/research/zel_skill_popup.h"
#include "school/facilities/research/zel_skill_tree_ui.h"
#include "ui/framework/layer/base_layer.h"

bool GameZelPresident::init() {
  if (!GameSchoolPopup::init()) return false;
  addCSS("ui/Popup/Npc_popup/Npc_zel/Npc_zel_function.csb");
  // The layout counts its buttons from 1 and the trees count from 0, so `button_tap_1` is tab 0
  // and `button_tap_5` is tab 4.
  for (std::size_t tab = 0; tab < tabs_.size(); ++tab) {
    tabs_[tab] = addBtnFunc(fmt::format("button_tap_{}", tab + 1), &GameZelPresident::onTap);
  }
  ButtonTabEnableTextOn(tabs_[0], tabs_, "text_on", "text_off");
  list_ = get<engine::ListView>("listview");
  return true;
}

void GameZelPresident::Start() {
  GameSchoolPopup::Start();
  const engine::Ref<ZelSkillPopup> detail = CreateUI<ZelSkillPopup>(ownerLayer());
  if (!detail) return;
  // The parent must be set before `Start`, because the detail builds its list of conditions inside
  // that node.
  detail->setParentNode(get("Node_1"));
  static_cast<CGameUI&>(*detail).Start();
  detail->setScale(CGameShare::getInstancePtr()->GetLayerBackScale());
  addChild(detail, 100);
  detail_ = detail.get();
}

void GameZelPresident::UiEvent() {
  onEvent(EventId::GuideFocusResearch, &GameZelPresident::eventGuideResearchFucosing);
}

void GameZelPresident::setVisible(bool visible) {
  GameSchoolPopup::setVisible(visible);
  // The detail is switched before `FindResearch` fills it. Hiding empties its condition lines, and
  // the fill on the next showing brings them back.
  if (detail_) detail_->setVisible(visible);
  if (visible) {
    FindResearch();
  } else {
    forgetPage();
  }
  setAddNodeBackSprite("ui_board_tech_0.png", "node_bg_img");
}

void GameZelPresident::forgetPage() {
  if (list_) list_->removeAllItems();
  page_ = nullptr;
}

// Only marks the tab and stores it. Drawing is left to the caller, which either rebuilds the page
// or keeps one that already fits.
bool GameZelPresident::selectTab(int tab) {
  if (tab < 0 || tab >= ZelSkillTreeUI::kTreeCount) return false;
  tab_ = tab;
  ButtonTabEnableTextOn(tabs_[static_cast<std::size_t>(tab)], tabs_, "text_on", "text_off");
  return true;
}

void GameZelPresident::onTap(engine::Widget* tab) {
  const int chosen = ButtonTabEnableTextOn(tab, tabs_, "text_on", "text_off");
  if (chosen < 0) return;
  tab_ = chosen;
  drawSkillUI();
  // The detail moves to the first research of the tapped tree, so it does not go on showing one
  // from the tree just left.
  if (detail_) detail_->setResearchInfo(LobbyNpcManager::GetNpcResearch(ZelSkillTreeUI::researchId(tab_, 0), 1));
}

void GameZelPresident::drawSkillUI() {
  forgetPage();
  const engine::Ref<ZelSkillTreeUI> page = CreateUI<ZelSkillTreeUI>(ownerLayer());
  if (!page || !list_) return;
  page_ = page.get();
  page->setTreeType(tab_);
  // The page is wrapped in a widget of its own size to become a list item, and is raised by its
  // full height to hang from the top edge.
  const auto item = engine::make<engine::Widget>(page->contentSize());
  page->setPositionY(page->contentSize().height);
  item->addChild(page);
  list_->pushItem(item);
}

void GameZelPresident::ensureTreeDrawn() {
  const ZelSkillTreeUI* page = page_.get();
  if (!page || page->treeType() != tab_) drawSkillUI();
}

void GameZelPresident::FindResearch() {
  const DataResearch* row = nullptr;
  // A running research decides the tree and the detail; only when none runs is the manager asked
  // for one to level up.
  if (ResearchEvent* job = GlobalGameEventMgr::getInstancePtr()->research.first()) {
    row = LobbyNpcManager::GetNpcResearch(job->researchId, 1);
    if (!row) return;
    job->setSecondsLeft(job->secondsLeft());
  } else {
    row = LobbyNpcManager::getInstancePtr()->FindLevelUpResearch();
  }
  if (!row) return;
  selectTab(row->tab);
  drawSkillUI();
  if (detail_) detail_->setResearchInfo(row);
}

void GameZelPresident::showResearchPopup(const DataResearch* research, bool switchTab) {
  if (!research) return;
  if (switchTab && selectTab(research->tab)) drawSkillUI();
  if (detail_) detail_->setResearchInfo(research);
}

void GameZelPresident::showResearchPopup(int researchId) {
  const DataResearch* row = LobbyNpcManager::GetNpcResearch(researchId, 1);
  if (!row) return;
  // A tab that disagrees with the page would leave the player, and the guide's finger, on the wrong tree.
  if (selectTab(row->tab)) ensureTreeDrawn();
  if (detail_) detail_->setResearchInfo(row);
}

ZelSkillTreeUI* GameZelPresident::treePage() const {
  return page_.get();
}

engine::Node* GameZelPresident::findLineNode(int tab, int slot) {
  const ZelSkillTreeUI* page = page_.get();
  return page ? page->findLineNode(tab, slot) : nullptr;
}

void GameZelPresident::eventGuideResearchFucosing(int researchId) {
  if (!selectTab(ZelSkillTreeUI::treeOf(researchId))) return;
  // Cards exist only on a drawn page, so the tree has to be drawn before its cards are searched.
  ensureTreeDrawn();
  const ZelSkillTreeUI* page = page_.get();
  if (!page || !ownerLayer()) return;
  for (const engine::Weak<GameResearchCardBtn>& card : page->cards()) {
    const GameResearchCardBtn* shown = card.get();
    if (!shown || !shown->research() || static_cast<int>(shown->research()->id) != researchId) continue;
    ownerLayer()->AttachGuideEffect(shown->getCardFrameButton(), false, false);
    return;
  }
}
