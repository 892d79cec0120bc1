/*
 * Shows one running job and sends the player's taps on to the right popup or request. `Start`
 * fills three tables of handlers, and the row's kind picks one entry from each: one writes the
 * name, one opens the speed-up popup and one asks the server to finish. The kind must be set and
 * `Start` must have run before `SetCellInfo`, because an empty table or a kind out of range is
 * passed over silently. The row keeps no pointer to its job; a tap looks the job up again, by card
 * for training and practice and as the first of its list elsewhere.
 */
#include "school/services/board/game_info_working_cell.h"

#include <fmt/format.h>

#include "common/node_search.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/school.h"
#include "data/records/supplies.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "net/requests/items/network_item.h"
#include "net/requests/job_types.h"
#include "net/requests/school/network_npc.h"
#include "net/requests/school/network_soldier.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/accel_situation.h"
#include "registry/consume_type.h"
#include "ui/framework/actions/text_actions.h"
#include "ui/framework/actions/time_text.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/lobby/lobby_roles.h"

namespace {

GlobalGameEventMgr& jobs() {
  return *GlobalGameEventMgr::getInstancePtr();
}

/// The job of a training or practice slot that holds this card, or null.
TrainingAndPracticeEvent* jobOfCard(const JobListOf<TrainingAndPracticeEvent>& list, CardId card) {
  return list.find(&TrainingAndPracticeEvent::cardId, card);
}

}  // namespace

bool GameInfoWorkingCell::init() {
  addCSS("ui/Public/Info_board/Info_board_list_2.csb", SCREEN_RANGE{0});
  accelButton_ = addBtnFunc("button_acc", &GameInfoWorkingCell::onAccel);
  completeButton_ = addBtnFunc("button_complete", &GameInfoWorkingCell::onComplete);
  // Until `SetCellInfo` has a job to judge by, the row looks like one that is still running.
  setShown(accelButton_, true);
  setShown(completeButton_, false);
  nameText_ = get<engine::Text>("text_work_name");
  timeText_ = get<engine::Text>("num_time");
  progress_ = get<engine::LoadingBar>("progress");
  return true;
}

void GameInfoWorkingCell::Start() {
  InitNameFunc();
  InitAccelBtn();
  InitCompleteBtn();
}

void GameInfoWorkingCell::InitNameFunc() {
  // The order must follow `Kind`, since the kind is the index: 0 is `Npc`, 4 is `Soldier`, 6 is
  // `Cook`. A new kind needs an entry at the same place in all three tables.
  names_ = {[this](GlobalEvent* job) { Name_Npc(job); },     [this](GlobalEvent* job) { Name_Research(job); },
            [this](GlobalEvent* job) { Name_Char(job); },    [this](GlobalEvent* job) { Name_Item(job); },
            [this](GlobalEvent* job) { Name_Soldier(job); }, [this](GlobalEvent* job) { Name_Teacher(job); },
            [this](GlobalEvent* job) { Name_Cook(job); }};
}

void GameInfoWorkingCell::InitAccelBtn() {
  accels_ = {[this] { onAccel_Npc(); },  [this] { onAccel_Research(); }, [this] { onAccel_Char(); },
             [this] { onAccel_Item(); }, [this] { onAccel_Soldier(); },  [this] { onAccel_Teacher(); },
             [this] { onAccel_Cook(); }};
}

void GameInfoWorkingCell::InitCompleteBtn() {
  completes_ = {
      [this](JobFinish type) { onComplete_Npc(type); },     [this](JobFinish type) { onComplete_Research(type); },
      [this](JobFinish type) { onComplete_Char(type); },    [this](JobFinish type) { onComplete_Item(type); },
      [this](JobFinish type) { onComplete_Soldier(type); }, [this](JobFinish type) { onComplete_Teacher(type); },
      [this](JobFinish type) { onComplete_Cook(type); }};
}

// Can be called again on the same row: the old countdown is stopped and both buttons are set from
// the new time. A null job leaves the row as it was.
void GameInfoWorkingCell::SetCellInfo(GlobalEvent* job) {
  if (!job) return;
  period_ = job->period;
  remaining_ = job->secondsLeft();
  job->setSecondsLeft(remaining_);

  if (timeText_) {
    // Without this, a second call would leave two countdowns writing to the same text.
    timeText_->stopAllActions();
    // The duration cannot be negative, so a job five seconds overdue gets a countdown of length 0
    // instead of -5.
    timeText_->runAction(
        TextTimeTo::create(static_cast<float>(std::max(remaining_, 0)), remaining_, false, TimeForm::HoursOrDays));
  }
  // The buttons first: a job already in its free minutes then leaves the speed-up to its free twin at once.
  setShown(accelButton_, remaining_ >= 1);
  // The two conditions are exact opposites: with 1 second left the speed-up shows, with 0 the
  // finish button does.
  setShown(completeButton_, remaining_ < 1);
  // Recruitment gets a plain bar and no free finish, so the free button and free bar of the shared
  // layout are hidden by hand.
  if (kind_ == Soldier) {
    RemainTimeProgress(progress_, remaining_, period_);
    setNodeVisible("button_acc_free", false);
    setNodeVisible("progress_free", false);
  } else {
    // The handler passed here is the finish button's own, so both ways of finishing go through the
    // same table.
    RemainTimeFreeChangeProgress(progress_, remaining_, period_, timeText_, accelButton_, [this] { onComplete(); });
  }
  // A job whose time is up is finished from its own button alone.
  if (remaining_ < 1) setShown(accelButton_, false);
  // `setKind` takes any number, so the range is checked here and before each of the other two
  // tables is used.
  if (kind_ >= 0 && kind_ < static_cast<int32_t>(names_.size())) names_[kind_](job);
}

void GameInfoWorkingCell::onAccel() {
  if (kind_ >= 0 && kind_ < static_cast<int32_t>(accels_.size())) accels_[kind_]();
}

void GameInfoWorkingCell::onComplete() {
  if (kind_ >= 0 && kind_ < static_cast<int32_t>(completes_.size())) completes_[kind_](JobFinish::WhenDue);
}

// Names

void GameInfoWorkingCell::Name_Npc(GlobalEvent* job) {
  const auto* levelUp = dynamic_cast<NpcUpEvent*>(job);
  if (!levelUp || !nameText_) return;
  const NpcData* row = gameTables().GetNormalData<NpcData>(static_cast<uint32_t>(toInt(levelUp->npc)));
  // The staff member's level is still the old one while the job runs, so the row shows the level
  // being worked towards: at level 3 it reads "Lv.4".
  const int level = LobbyNpcManager::getInstancePtr()->npcLevel(levelUp->npc);
  nameText_->setText(fmt::format("{} Lv.{}", row ? row->npcName : std::string{}, level + 1));
}

void GameInfoWorkingCell::Name_Research(GlobalEvent* job) {
  const auto* research = dynamic_cast<ResearchEvent*>(job);
  if (!research || !nameText_) return;
  const int level = LobbyNpcManager::getInstancePtr()->GetResearchInfoLevel(research->researchId);
  // The table row is looked up with the present level, and only the text adds one. A missing row
  // leaves the name empty but still shows the level.
  const DataResearch* row = LobbyNpcManager::GetNpcResearch(research->researchId, level);
  nameText_->setText(fmt::format("{} Lv.{}", row ? row->name : std::string{}, level + 1));
}

void GameInfoWorkingCell::nameCard(GlobalEvent* job, bool character) {
  const auto* slot = dynamic_cast<TrainingAndPracticeEvent*>(job);
  if (!slot) return;
  // Taken before the card is looked up, because the speed-up and finish handlers find the job by
  // this id even when no name can be shown.
  cardId_ = slot->cardId;
  const GameInventory& inventory = ItemManager::getInstancePtr()->inventory();
  // The job carries the server's index of the card, not the local one, and characters and items
  // are searched separately.
  const GameItem* card = character ? inventory.FindCharSvIndex(cardId_) : inventory.FindItemSvIndex(cardId_);
  if (!card || !nameText_) return;
  nameText_->setText(fmt::format("{} {}", card->m_pData->modifier, card->m_pData->name));
}

void GameInfoWorkingCell::Name_Char(GlobalEvent* job) {
  nameCard(job, true);
}

void GameInfoWorkingCell::Name_Item(GlobalEvent* job) {
  nameCard(job, false);
}

void GameInfoWorkingCell::Name_Soldier(GlobalEvent* /*job*/) {
  if (nameText_) nameText_->setText(localText("STRING_INFO_TITLE_SOLIDER"));
}

void GameInfoWorkingCell::Name_Teacher(GlobalEvent* /*job*/) {
  if (nameText_) nameText_->setText(localText("STRING_RECOVER_ING"));
}

// Ignores the job it is given and reads the first cooking job, the same one that the speed-up
// uses. If the recipe is not found the text stays unchanged.
void GameInfoWorkingCell::Name_Cook(GlobalEvent* /*job*/) {
  const FoodCookEvent* cooking = jobs().foodCook.first();
  const DataFoodRecipe* row =
      cooking ? gameTables().GetNormalData<DataFoodRecipe>(static_cast<uint32_t>(cooking->recipeId)) : nullptr;
  if (row && nameText_) nameText_->setText(row->recipeName);
}

// Speed-ups

void GameInfoWorkingCell::accelerate(GlobalEvent* job, AccelSituation situation, bool slotKey) {
  auto* lobby = dynamic_cast<LobbyLayer*>(ownerLayer());
  // The job is null when it has ended since the row was filled; the tap then does nothing.
  if (!job || !lobby) return;
  CGameUI* popup = lobby->ShowAccelPopup(situation, job, ConsumeType{});
  auto* speedUp = dynamic_cast<LobbyAccelPopup*>(popup);
  const auto* slot = dynamic_cast<TrainingAndPracticeEvent*>(job);
  // Only training and practice jobs have a slot, so the text is written when the cast succeeds as
  // well as the flag being set.
  if (slotKey && speedUp && slot) speedUp->setJobText(std::to_string(slot->slot));
}

void GameInfoWorkingCell::onAccel_Npc() {
  accelerate(jobs().npcLevelUps.first(), AccelSituation::NpcLevelUp, false);
}

void GameInfoWorkingCell::onAccel_Research() {
  accelerate(jobs().research.first(), AccelSituation::Research, false);
}

void GameInfoWorkingCell::onAccel_Char() {
  // Several cards can train at once, so the first job of the list might belong to another row.
  accelerate(jobOfCard(jobs().training, cardId_), AccelSituation::Training, true);
}

void GameInfoWorkingCell::onAccel_Item() {
  accelerate(jobOfCard(jobs().practice, cardId_), AccelSituation::Practice, true);
}

void GameInfoWorkingCell::onAccel_Soldier() {
  accelerate(jobs().soldierRecruit.first(), AccelSituation::Recruitment, false);
}

void GameInfoWorkingCell::onAccel_Teacher() {
  accelerate(jobs().recover.first(), AccelSituation::Recovery, false);
}

void GameInfoWorkingCell::onAccel_Cook() {
  accelerate(jobs().foodCook.first(), AccelSituation::Food, false);
}

// Finishing

void GameInfoWorkingCell::onComplete_Npc(JobFinish type) {
  if (const NpcUpEvent* job = jobs().npcLevelUps.first()) NNetworkNpc::Npc_lvup_complete_Send(job->npc, type);
}

void GameInfoWorkingCell::onComplete_Research(JobFinish type) {
  // Sent even when the job has gone: the server's answer decides.
  NNetworkNpc::Npc_research_complete_Send(type);
}

void GameInfoWorkingCell::onComplete_Char(JobFinish type) {
  // The card finds the job, but the request names the slot. Once the job has left the list nothing
  // is sent.
  if (const auto* job = jobOfCard(jobs().training, cardId_))
    NNetworkItem::CharCard_Train_Complete_Send(job->slot, type);
}

void GameInfoWorkingCell::onComplete_Item(JobFinish type) {
  if (const auto* job = jobOfCard(jobs().practice, cardId_)) {
    NNetworkItem::ItemCard_Practice_Complete_Send(job->slot, type);
  }
}

void GameInfoWorkingCell::onComplete_Soldier(JobFinish type) {
  // Like the research request, this one goes out without looking at the job list.
  NNetworkSoldier::Soldier_Recruit_Complete_Send(type);
}

void GameInfoWorkingCell::onComplete_Teacher(JobFinish type) {
  // A tap that comes after the list has emptied sends nothing.
  if (!jobs().recover.empty()) NNetworkItem::CharCard_Recover_Complete_Send(type);
}

void GameInfoWorkingCell::onComplete_Cook(JobFinish type) {
  if (!jobs().foodCook.empty()) NNetworkItem::Food_Cook_Complete_Send(type);
}
