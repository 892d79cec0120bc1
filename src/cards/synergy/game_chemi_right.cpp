/*
 * Fills the list of groups, works out each group's level from its members, and filters the rows by
 * that level. A derived `Start` makes a row for each record, gives it cards and a level, adds its
 * cell, and then raises the event that selects a first character and group. The rows stay in
 * `rows_` whatever the filter shows, so lookups and counts cover the whole table.
 */
#include "cards/synergy/game_chemi_right.h"

#include "cards/synergy/game_chemi_left.h"
#include "cards/synergy/game_chemi_list.h"
#include "cards/widgets/full/game_simple_char_card.h"
#include "data/normal_data_mgr.h"
#include "data/records/card_bonuses.h"
#include "data/records/cards.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "events/layer_event_mgr.h"
#include "player/item_manager.h"

using namespace engine;

namespace {

constexpr int kTopLevel = 6;
constexpr float kCardScale = 0.8f;
/// By `Filter`.
constexpr std::array kTabNames{"Button_all", "Button_get", "Button_absence"};

template <class Group>
void selectFirstMember(EventId event, const Group& group) {
  // A group without members raises nothing, since the event has to name a character.
  if (!group.memberIds.empty()) LayerEventMgr::RunLayerEvent(event, group.memberIds.front(), uint32_t{group.id});
}

}  // namespace

GameChemiRight::GameChemiRight() = default;
GameChemiRight::~GameChemiRight() = default;

bool GameChemiRight::init() {
  addCSS("ui/TeamSkillSynergy/Team_synergy_right.csb");
  list_ = get<ListView>("ListView_5");
  for (size_t index = 0; index < tabs_.size(); ++index) {
    // The tab's index becomes the filter, so `kTabNames` and `Filter` must keep the same order.
    tabs_[index] = addBtnFunc(kTabNames[index], [this, index](Widget* tab) {
      RemakeList(static_cast<Filter>(index));
      ButtonTabEnable(tab, tabs_);
    });
  }
  // Only marks the first tab. The list needs no remake, because `MakeListUI` adds each new row
  // unfiltered.
  ButtonTabEnable(tabs_.front(), tabs_);
  return true;
}

void GameChemiRight::clear() {
  rows_.clear();
  CGameUI::clear();
}

void GameChemiRight::GotoButtonEnable(ChemiMode open, ButtonHandler goToOther) {
  const bool isSynergy = open == ChemiMode::Synergy;
  BtnSelect(get<Button>(isSynergy ? "Button_synergy" : "Button_skill"), true);
  addBtnFunc(isSynergy ? "Button_skill" : "Button_synergy", std::move(goToOther));
}

void GameChemiRight::RemakeList(Filter filter) {
  // Rows are detached before the list drops its items, and the references in `rows_` keep them
  // alive, so the same rows can be added again with their cards.
  for (GameChemiList* row : rows_) row->detach();
  list_->removeAllItems();
  for (GameChemiList* row : rows_) {
    // Both sides are yes or no: a row at level 0 gives false, which matches Inactive (false) but
    // not Active (true).
    if (filter == Filter::All || (row->level() > 0) == (filter == Filter::Active)) AddListView(row, list_);
  }
  if (list_->itemCount() > 0) list_->jumpToItem(0);
}

int GameChemiRight::FindListGrade(uint32_t groupId) const {
  const auto found = std::ranges::find_if(rows_, [&](const GameChemiList* row) { return row->groupId() == groupId; });
  return found != rows_.end() ? (*found)->level() : 0;
}

int GameChemiRight::activeCount() const {
  return static_cast<int>(std::ranges::count_if(rows_, [](const GameChemiList* row) { return row->level() > 0; }));
}

GameChemiList& GameChemiRight::MakeListUI(uint32_t groupId, std::string_view title) {
  // The reference is to the row itself, not to its slot in `rows_`, so it stays good when the
  // vector grows.
  GameChemiList& row = *rows_.emplace_back(CreateUI<GameChemiList>(ownerLayer()));
  row.setGroupId(groupId);
  row.SetTitle(title);
  AddListView(&row, list_);
  return row;
}

void GameChemiRight::addMembers(GameChemiList& row, std::span<const uint32_t> members, ChemiMode mode) {
  using CardMode = GameSimpleCharCard::Mode;
  const bool isSynergy = mode == ChemiMode::Synergy;
  // Starts at the top and is lowered by each member: grades 5, 3 and 4 give 3, and one grade 0
  // makes the group inactive. A group with no known member keeps 6.
  int level = kTopLevel;
  for (const uint32_t member : members) {
    const auto* item = gameTables().probe<DataItem>(member);
    // A member without an item record gets no card and does not affect the level.
    if (!item) continue;
    const int grade = isSynergy ? ItemManager::getInstancePtr()->GetIllustrateMaxGrade(member) : bestOwnedGrade(member);
    level = std::min(level, grade);

    const Ref<GameSimpleCharCard> card = CreateUI<GameSimpleCharCard>(ownerLayer());
    card->Start();
    card->SetItemData(item);
    card->setSwallowTouches(false);
    card->setScale(kCardScale);
    // The card takes the group id from the row, so the id must be set before the members are
    // added.
    card->setMode(isSynergy ? CardMode::Synergy : CardMode::TeamSkill, row.groupId());
    card->setLayer(grade == 0);
    row.AddCard(card);
  }
  row.SetLevel(level, kTopLevel);
}

void GameChemiRightChemiList::Start() {
  const auto synergies = gameTables().all<DataPlayerChemistry>();
  for (const DataPlayerChemistry& synergy : synergies) {
    GameChemiList& row = MakeListUI(synergy.id, synergy.chemiName);
    addMembers(row, synergy.memberIds, ChemiMode::Synergy);
    // The cell reads the level that `addMembers` has just set, so it has to come after it.
    row.AddInfo<GameChemiSynergy>()->show(synergy, row.level());
  }
  if (!synergies.empty()) selectFirstMember(EventId::SynergyTapped, synergies.front());
}

void GameTeamRightTeamSkillList::Start() {
  const auto skills = gameTables().all<DataTeamSkill>();
  for (const DataTeamSkill& skill : skills) {
    GameChemiList& row = MakeListUI(skill.id, skill.teamSkillName);
    // Recognised by its place at the head of the table, not by its id. Its level of 1 out of 1
    // makes it count as active without any cards.
    if (&skill == &skills.front()) {
      row.SetLevel(1, 1);
      row.showNoMembers();
    } else {
      addMembers(row, skill.memberIds, ChemiMode::TeamSkill);
    }
    row.AddInfo<GameTeamSkillIcon>()->show(skill, row.level());
  }
  // Starts with the second skill, because the first is listed without members.
  if (skills.size() > 1) selectFirstMember(EventId::TeamSkillTapped, skills[1]);
}
