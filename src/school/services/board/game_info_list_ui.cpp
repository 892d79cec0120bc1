/*
 * Builds the board as a flat list of rows: a title for each section and, below each expanded
 * title, that section's content. Titles, idle rows and rest rows are made once in `Start` and
 * moved in and out of the list, while rows for running jobs are made anew at each build.
 * `UpdateInfoList` does a build in two steps: `MakeInfoList` collects the rows in order, then
 * `MakeListView` puts them into the list view. It runs when the jobs change, when a title calls
 * back and when the board unfolds.
 */
#include "school/services/board/game_info_list_ui.h"

#include <string>

#include "common/game_share.h"
#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "data/string_table.h"
#include "engine/widgets/list_view.h"
#include "player/cards/game_inventory.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/popup_id.h"
#include "registry/school_npc.h"
#include "school/services/board/game_info_not_work_cell.h"
#include "school/services/board/game_info_rest_cell.h"
#include "school/services/board/game_info_title_cell.h"
#include "school/services/board/game_info_working_cell.h"

namespace {

constexpr engine::Size kItemSize{321, 58};

struct Section {
  const char* title;
  PopupId rest;  ///< What the rest row opens; the staff section sets its own.
  const char* restKeys[2];
};

// The position is the section number. The fixed rows are made in this order, and `builders_` and
// the section constants of `GameInfoWorkingCell` must follow it.
constexpr Section kSections[GameInfoListUI::kSectionCount] = {
    {"STRING_INFO_TITLE_NPC", PopupId::SchoolPresident, {"", ""}},
    {"STRING_INFO_TITLE_RESEARCH", PopupId::SchoolPresident, {"", "STRING_INFO_REST"}},
    {"STRING_INFO_TITLE_CHAR", PopupId::SchoolTraining, {"STRING_INFO_TITLE_CHAR", "STRING_INFO_WAIT"}},
    {"STRING_INFO_TITLE_ITEM", PopupId::SchoolPractice, {"STRING_INFO_TITLE_ITEM", "STRING_INFO_WAIT"}},
    {"STRING_INFO_TITLE_SOLIDER", PopupId::SchoolRecruit, {"STRING_INFO_TITLE_SOLIDER", "STRING_INFO_WAIT"}},
    {"STRING_INFO_TITLE_TEACHER", PopupId::SchoolInfirmary, {"STRING_INFO_TITLE_TEACHER", "STRING_INFO_WAIT"}},
    {"STRING_INFO_TITLE_COOK", PopupId::SchoolFood, {"STRING_INFO_TITLE_COOK", "STRING_INFO_WAIT"}},
};

std::string restText(const Section& section) {
  return localText(section.restKeys[0]) + " " + localText(section.restKeys[1]);
}

GlobalGameEventMgr& jobs() {
  return *GlobalGameEventMgr::getInstancePtr();
}

// Gives null when the row can't be created, which the callers check before using it.
template <class Row>
engine::Ref<Row> makeRow(BaseLayer* layer) {
  engine::Ref<Row> row = CGameUI::CreateUI<Row>(layer);
  if (row) static_cast<CGameUI&>(*row).Start();
  return row;
}

}  // namespace

GameInfoListUI::~GameInfoListUI() {
  GameInfoListUI::clear();
}

bool GameInfoListUI::init() {
  panel_ = addCSS("ui/Public/Info_board/Info_board.csb", SCREEN_RANGE::InsetLeftMiddle);
  panel_->setScale(CGameShare::getInstancePtr()->GetLayerUIScale());
  listView_ = get<engine::ListView>("listview");
  if (listView_) listView_->setScrollBarOpacity(0);
  return true;
}

void GameInfoListUI::UiEvent() {
  onEvent(EventId::JobsChanged, &GameInfoListUI::onInfoListRefresh);
}

// The builders and fixed rows must exist before the first build, which walks the titles and calls
// a builder for each expanded one.
void GameInfoListUI::Start() {
  MakeInfoFunc();
  MakeTitleCell();
  MakeNottingCell();
  MakeDefaultCell();
}

void GameInfoListUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  TouchInit(visible, nullptr, false);
}

// The list view lets go of its items first; the fixed rows are then detached from any parent
// before their references are dropped.
void GameInfoListUI::clear() {
  if (listView_) listView_->removeAllItems();
  for (auto& row : titleRows_) row->detach();
  for (auto& row : idleRows_) row->detach();
  for (auto& row : restRows_) row->detach();
  titleRows_.clear();
  idleRows_.clear();
  restRows_.clear();
  rows_.clear();
  working_.clear();
  CGameUI::clear();
}

GameInfoTitleCell* GameInfoListUI::titleRow(int section) const {
  return section >= 0 && section < static_cast<int>(titleRows_.size()) ? titleRows_[section].get() : nullptr;
}

void GameInfoListUI::onInfoListRefresh() {
  UpdateInfoList();
}

// The rows are rebuilt only on unfolding; a folding board keeps the ones it has while it slides
// away.
void GameInfoListUI::ShowMoveList() {
  if (open_) {
    setTimelineAni(panel_, 0, 30, false);
    UpdateInfoList();
  } else {
    setTimelineAni(panel_, 30, 60, false);
  }
}

void GameInfoListUI::UpdateInfoList() {
  // Counted before the build so that `MakeListView` can tell whether the number of rows has
  // changed. The build detaches rows from their items but leaves the items in the view.
  const std::size_t itemCount = listView_ ? listView_->itemCount() : 0;
  MakeInfoList();
  MakeListView(itemCount);
}

// The rows made once

void GameInfoListUI::MakeInfoFunc() {
  builders_ = {[this] { Make_Info_Npc(); },  [this] { Make_Info_Research(); }, [this] { Make_Info_Char(); },
               [this] { Make_Info_Item(); }, [this] { Make_Info_Soldier(); },  [this] { Make_Info_Teacher(); },
               [this] { Make_Info_Cook(); }};
}

void GameInfoListUI::MakeTitleCell() {
  for (const Section& section : kSections) {
    auto row = makeRow<GameInfoTitleCell>(ownerLayer());
    if (!row) continue;
    row->setCallback([this] { UpdateInfoList(); });
    row->SetTextTitle(localText(section.title));
    titleRows_.push_back(row);
  }
}

void GameInfoListUI::MakeNottingCell() {
  for (int section = 0; section < kSectionCount; ++section) {
    if (auto row = makeRow<GameInfoNotWorkCell>(ownerLayer())) idleRows_.push_back(row);
  }
}

// The staff section's target and text are only placeholders here, as `Make_Info_Npc` sets both
// before it shows the row.
void GameInfoListUI::MakeDefaultCell() {
  for (const Section& section : kSections) {
    auto row = makeRow<GameInfoRestCell>(ownerLayer());
    if (!row) continue;
    row->setTarget(toInt(section.rest));
    row->SetTextTitle(restText(section));
    restRows_.push_back(row);
  }
}

// A build

void GameInfoListUI::MakeInfoList() {
  rows_.clear();
  working_.clear();
  for (int section = 0; section < static_cast<int>(titleRows_.size()); ++section) {
    append(titleRows_[section]);
    if (titleRows_[section]->expanded() && section < static_cast<int>(builders_.size())) builders_[section]();
  }
}

void GameInfoListUI::MakeListView(std::size_t itemCount) {
  if (!listView_) return;
  // With an unchanged count, say nine items and nine rows, the items stay and only their content
  // is swapped. Nine items and ten rows lead to the full rebuild below.
  if (itemCount == rows_.size()) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      engine::Node* item = listView_->itemAt(i);
      // Walks a copy, because detaching a child changes the item's own list of children. The
      // copied references also keep each child alive during the loop.
      for (const auto& child : std::vector<engine::Ref<engine::Node>>{item->children().begin(), item->children().end()})
        child->detach();
      item->addChild(rows_[i]);
    }
    return;
  }
  listView_->removeAllItems();
  for (GameInfoListCell* row : rows_) {
    const auto item = engine::make<engine::Widget>(kItemSize);
    item->addChild(row);
    listView_->pushItem(item);
  }
}

void GameInfoListUI::append(GameInfoListCell* row) {
  if (!row) return;
  // A fixed row may still hang in its item from the last build, and a node can have only one
  // parent.
  row->detach();
  rows_.push_back(row);
}

void GameInfoListUI::appendIdle(int section) {
  if (section < static_cast<int>(idleRows_.size())) append(idleRows_[section]);
}

void GameInfoListUI::appendRest(int section) {
  if (section < static_cast<int>(restRows_.size())) append(restRows_[section]);
}

// The row is new and has no parent yet, so it skips the detaching in `append`. Only training and
// practice jobs carry a card, hence the cast; other kinds leave the card unset.
void GameInfoListUI::appendWorking(int section, GlobalEvent* job) {
  auto row = makeRow<GameInfoWorkingCell>(ownerLayer());
  if (!row) return;
  row->setKind(section);
  if (const auto* slot = dynamic_cast<TrainingAndPracticeEvent*>(job)) row->setCardId(slot->cardId);
  row->SetCellInfo(job);
  working_.push_back(row);
  rows_.push_back(row);
}

// The sections

void GameInfoListUI::Make_Info_Npc() {
  constexpr int kSection = GameInfoWorkingCell::Npc;
  if (NpcUpEvent* job = jobs().npcLevelUps.first()) {
    appendWorking(kSection, job);
    return;
  }
  const LobbyNpcManager& staff = *LobbyNpcManager::getInstancePtr();
  for (int npc = 0; npc < kSchoolNpcCount; ++npc) {
    if (!staff.NextLevelUpList(SchoolNpc{npc})) continue;
    GameInfoRestCell& rest = *restRows_[kSection];
    const NpcData* row = gameTables().GetNormalData<NpcData>(static_cast<uint32_t>(npc));
    rest.setTarget(npc, true);
    rest.SetTextTitle((row ? row->npcName : std::string{}) + " " + localText("STRING_INFO_WAIT"));
    appendRest(kSection);
    return;
  }
  appendIdle(kSection);
}

// A running job takes precedence over the rest row, which shows when `FindLevelUpResearch` finds
// something; otherwise the section is idle.
void GameInfoListUI::Make_Info_Research() {
  constexpr int kSection = GameInfoWorkingCell::Research;
  if (ResearchEvent* job = jobs().research.first()) {
    appendWorking(kSection, job);
  } else if (LobbyNpcManager::getInstancePtr()->FindLevelUpResearch()) {
    appendRest(kSection);
  } else {
    appendIdle(kSection);
  }
}

// Training and practice share this count of slots against eligible cards. Each job that isn't idle
// gets a row and takes one from both counts. With three slots, two of them busy, and five eligible
// cards, one slot and three cards remain, so a rest row follows the two job rows. With all three
// busy no slot remains, and the rest row is left out.
void GameInfoListUI::makeSlotSection(int section, bool character) {
  const JobListOf<TrainingAndPracticeEvent>& list = character ? jobs().training : jobs().practice;
  const GameInventory& inventory = ItemManager::getInstancePtr()->inventory();
  int jobCount = static_cast<int>(list.size());
  int eligible = character ? inventory.isCheckCharGradeCount() : inventory.isCheckItemGradeCount();
  // Without a slot or an eligible card the section is idle, and the job list is not walked.
  if (jobCount == 0 || eligible == 0) {
    appendIdle(section);
    return;
  }
  for (TrainingAndPracticeEvent* job : list) {
    if (job->state == JobState::Idle) continue;
    appendWorking(section, job);
    --jobCount;
    --eligible;
  }
  if (jobCount >= 1 && eligible >= 1) appendRest(section);
}

void GameInfoListUI::Make_Info_Char() {
  makeSlotSection(GameInfoWorkingCell::Char, true);
}

void GameInfoListUI::Make_Info_Item() {
  makeSlotSection(GameInfoWorkingCell::Item, false);
}

// There is no idle case here: without a job the section shows its rest row, with no further
// condition.
void GameInfoListUI::Make_Info_Soldier() {
  constexpr int kSection = GameInfoWorkingCell::Soldier;
  if (GuildSoldierRecuitEvent* job = jobs().soldierRecruit.first()) {
    appendWorking(kSection, job);
  } else {
    appendRest(kSection);
  }
}

void GameInfoListUI::Make_Info_Teacher() {
  constexpr int kSection = GameInfoWorkingCell::Teacher;
  // A job in the idle state counts as none, so the section then depends on whether any card is
  // injured.
  if (RecoverEvent* job = jobs().recover.first(); job && job->state != JobState::Idle) {
    appendWorking(kSection, job);
  } else if (!ItemManager::getInstancePtr()->inventory().GetItemInjuryList().empty()) {
    appendRest(kSection);
  } else {
    appendIdle(kSection);
  }
}

// The rest row needs `FindFoodCook` to find something in the consumables bag; a running job is
// shown without asking the bag.
void GameInfoListUI::Make_Info_Cook() {
  constexpr int kSection = GameInfoWorkingCell::Cook;
  if (FoodCookEvent* job = jobs().foodCook.first()) {
    appendWorking(kSection, job);
  } else if (ItemManager::getInstancePtr()->consumeBag().FindFoodCook()) {
    appendRest(kSection);
  } else {
    appendIdle(kSection);
  }
}
