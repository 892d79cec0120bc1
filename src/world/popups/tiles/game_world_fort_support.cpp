/*
 * Lists the occupations in the user's info and, for the selected one, the players who hold it.
 * Showing the popup, selecting another row or an OccupationChanged event with occupations left
 * reloads both lists: first the occupations, then the members of the selected fort's job. The
 * selected id and leader are shared by the rows and the buttons, so they must be set before the
 * player list is filled. The buttons move the view to the fort, request a return, or open the
 * support popup with a deck that allows for the cards already sent.
 */
#include "world/popups/tiles/game_world_fort_support.h"

#include <fmt/format.h>

#include <algorithm>

#include "cards/widgets/square/game_card_char_frame_square.h"
#include "data/normal_data_mgr.h"
#include "data/records/world.h"
#include "data/table_set.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "net/connection/net_user_info.h"
#include "net/requests/world/network_world.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/jobs/world_jobs.h"
#include "school/services/muster/game_gather_support.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/presentation/fit_picture.h"
#include "world/map/model/world_obj_mgr.h"

using namespace engine;

namespace {

constexpr Size kOccupationCellSize{510, 118};
constexpr Size kPlayerCellSize{472, 124};
constexpr float kFullGauge = 100;

// Finds the job of a fort by its id, passing over null entries in the list. The result is null
// when no job matches, so callers have to check it.
WorldOccupyEvent* occupationJob(int id) {
  for (WorldOccupyEvent* job : GlobalGameEventMgr::getInstancePtr()->occupations) {
    if (job && static_cast<int>(job->fortId) == id) return job;
  }
  return nullptr;
}

const DataOccupation* occupationRow(int id) {
  return gameTables().probe<DataOccupation>(static_cast<RowId>(id));
}

Vec2 centreOf(const DataOccupation& row) {
  return {row.areaCenter.x, row.areaCenter.y};
}

}  // namespace

// An occupation

bool GameWorldFortOccupation::init() {
  addCSS("ui/Popup/World_popup/World_popup_occupation_list.csb");
  remaining_ = get<Text>("num_remain_time");
  gauge_ = get<LoadingBar>("progress_remain_time");
  if (gauge_) gauge_->setPercent(kFullGauge);
  if (Button* button = addBtnFunc("bg_occupation_list", &GameWorldFortOccupation::onSelect)) {
    // Touches that are not swallowed can go on to the list, so a drag that starts on the row can
    // still scroll it.
    button->setSwallowTouches(false);
  }
  selected_ = get("img_selected");
  return true;
}

void GameWorldFortOccupation::SetOccupationID(int id) {
  id_ = id;
  const DataOccupation* row = occupationRow(id);
  if (!row) return;
  setText("text_name", row->occupationName);
  setTextPos("num_pos", centreOf(*row), false);
  if (const WorldOccupyEvent* job = occupationJob(id)) {
    const int64_t remaining = job->secondsLeft();
    // The countdown and the gauge start from one reading of the time left, so they agree with each
    // other.
    RemainTimeAction(remaining_, remaining);
    RemainTimeProgress(gauge_, remaining, job->period);
  }
}

void GameWorldFortOccupation::SetSelect(bool selected) {
  if (selected_) selected_->setVisible(selected);
}

void GameWorldFortOccupation::onSelect() {
  // The cell holds no pointer to its popup and looks it up through the layer, so a press does
  // nothing when the popup is not found.
  auto* popup = ownerLayer()
                    ? dynamic_cast<GameWorldFortSupportPopup*>(ownerLayer()->FindPopupUI(PopupId::WorldFortSupport))
                    : nullptr;
  if (popup) popup->SelectOccpyList(id_);
}

// A holder

bool GameWorldFortSupportPlayer::init() {
  addCSS("ui/Popup/World_popup/World_popup_occupation_surpport_list.csb");
  if (Button* background = get<Button>("bg_gethering_list")) background->setSwallowTouches(false);
  return_ = addBtnFunc("button_return", &GameWorldFortSupportPlayer::onReturn);
  return true;
}

void GameWorldFortSupportPlayer::Start() {
  for (std::size_t index = 0; index < cards_.size(); ++index) {
    // The layout counts its nodes from 1, so index 0 goes to node_char_1. The frames stay hidden
    // until SetPlayerData has cards for them.
    cards_[index] = addUI<GameCardCharFrameSquare>(get(fmt::format("node_char_{}", index + 1)));
    if (cards_[index]) cards_[index]->setVisible(false);
  }
}

void GameWorldFortSupportPlayer::SetPlayerData(int occupationId, UserId leader, const MusterPlayerEvent& member) {
  occupationId_ = occupationId;
  leaderId_ = leader;
  memberId_ = member.userId;
  setText("text_player_name", member.name);
  Node* face = get("node_char_card");
  setRepresent(face, static_cast<int>(member.representChar), false);
  fitPictures(face);
  setText("num_gethering_char", fmt::format("({}/{})", member.cards.size(), kCards));
  for (std::size_t index = 0; index < cards_.size(); ++index) {
    GameCardCharFrameSquare* frame = cards_[index];
    if (!frame) continue;
    // Each frame is either shown or hidden on every call. With three cards, frames 0 to 2 show and
    // the others hide, whatever the cell showed before.
    const bool used = index < member.cards.size();
    frame->setVisible(used);
    if (!used) continue;
    const MusterPlayerEvent::Card& card = member.cards[index];
    frame->setTypeID(card.dataId);
    frame->SetGrade(card.grade);
    frame->SetLevel(card.level);
  }
  const UserId self = userInfo().userId;
  // The leader gets the button on every row, another player only on their own.
  if (return_) return_->setVisible(leader == self || member.userId == self);
}

void GameWorldFortSupportPlayer::onReturn() {
  // Names the holder of this row, whereas the popup's own return button names the leader.
  NNetworkWorld::World_School_Return_Send(occupationId_, memberId_);
}

// The popup

bool GameWorldFortSupportPopup::init() {
  if (!WorldMapGamePopup::init()) return false;
  root_ = addCSS("ui/Popup/World_popup/World_popup_occupation_surpport.csb");
  DontTouch(get("bg"), false);
  addBtnClosePopup("button_exit");
  addBtnFunc("button_link", &GameWorldFortSupportPopup::onLink);
  addBtnFunc("button_return", &GameWorldFortSupportPopup::onReturn);
  addBtnFunc("button_gethering", &GameWorldFortSupportPopup::onGethering);
  return true;
}

void GameWorldFortSupportPopup::UiEvent() {
  onEvent(EventId::OccupationChanged, &GameWorldFortSupportPopup::FortSupportReflash);
}

void GameWorldFortSupportPopup::Start() {
  occupationList_ = GameTableViewUI::createIn(*this, "listview_occupation");
  occupationList_->setCells<GameWorldFortOccupation>(
      kOccupationCellSize, [this](GameWorldFortOccupation& cell, int index) {
        const Occupation& occupation = occupations_[static_cast<std::size_t>(index)];
        cell.SetOccupationID(occupation.id);
        cell.SetSelect(occupation.id == selectedId_);
      });

  playerList_ = GameTableViewUI::createIn(*this, "listview");
  playerList_->setCells<GameWorldFortSupportPlayer>(
      kPlayerCellSize, [this](GameWorldFortSupportPlayer& cell, int index) {
        const MusterPlayerEvent* member = supporters_[static_cast<std::size_t>(index)].get();
        // An entry that gives null hides its cell and is not read.
        cell.setVisible(member != nullptr);
        if (member) cell.SetPlayerData(selectedId_, selectedLeader_, *member);
      });
}

void GameWorldFortSupportPopup::setVisible(bool visible) {
  WorldMapGamePopup::setVisible(visible);
  TouchInit(visible);
  // Start makes the lists, so a showing before that stops here.
  if (!visible || !occupationList_) return;
  LoadOccupation();
  occupationList_->SetTableViewCount(static_cast<int>(occupations_.size()));
  if (!occupations_.empty()) {
    // The selection is set before the rows load, since each row compares its id with the selected
    // one to show its mark.
    selectedId_ = occupations_.front().id;
    selectedLeader_ = occupations_.front().leader;
  }
  occupationList_->ReLoadData();
  showNotice();
  LoadMusterPlayer();
  playerList_->SetTableViewCount(static_cast<int>(supporters_.size()));
  playerList_->ReLoadData();
}

std::vector<const MusterPlayerEvent*> GameWorldFortSupportPopup::supporters() const {
  std::vector<const MusterPlayerEvent*> members;
  for (const auto& member : supporters_) members.push_back(member.get());
  return members;
}

void GameWorldFortSupportPopup::SelectOccpyList(int id) {
  if (id == selectedId_) return;
  const auto found = std::ranges::find(occupations_, id, &Occupation::id);
  if (found == occupations_.end()) return;
  // Both values are taken before the reload, because LoadOccupation clears the vector that the
  // iterator points into.
  selectedId_ = found->id;
  selectedLeader_ = found->leader;
  reloadInPlace();
}

// Unlike setVisible, this keeps the selection and the place in each list. It uses both lists
// unchecked, so Start must have run.
void GameWorldFortSupportPopup::reloadInPlace() {
  LoadOccupation();
  occupationList_->SetTableViewCount(static_cast<int>(occupations_.size()));
  occupationList_->ViewReLoadData();
  showNotice();
  LoadMusterPlayer();
  playerList_->SetTableViewCount(static_cast<int>(supporters_.size()));
  playerList_->ViewReLoadData();
}

void GameWorldFortSupportPopup::LoadOccupation() {
  occupations_.clear();
  for (const auto& occupation : userInfo().occupations) {
    // The entry's value is taken as the leader's user id, which serves until the fort's job
    // supplies its own.
    occupations_.push_back({occupation.occupationId, occupation.value});
  }
}

void GameWorldFortSupportPopup::showNotice() {
  setNodeVisible("notice", occupations_.empty());
}

void GameWorldFortSupportPopup::LoadMusterPlayer() {
  ownCards_ = 0;
  selectedRow_ = occupationRow(selectedId_);
  if (!selectedRow_) return;
  supporters_.clear();
  const WorldOccupyEvent* job = occupationJob(selectedId_);
  if (job) {
    selectedLeader_ = job->leaderId;
    const UserId self = userInfo().userId;
    for (MusterPlayerEvent* member : job->members) {
      if (!member) continue;
      if (member->marchKind == eWorld_Move::SchoolOccupying) supporters_.emplace_back(member);
      // The player's cards count whatever the march is doing, while the supporter list takes only
      // members that are SchoolOccupying. Two cards in place and one on the way therefore make 3.
      if (member->userId == self) ownCards_ += static_cast<int>(member->cards.size());
    }
  }
  SetSelectInfo(job);
}

void GameWorldFortSupportPopup::SetSelectInfo(const WorldOccupyEvent* job) {
  for (std::size_t attribute = 0; attribute < 3; ++attribute) {
    // Attribute 0 goes to num_type_1. Without a job all three show 0, so no counts of another fort
    // remain.
    setText(fmt::format("num_type_{}", attribute + 1), job ? job->attributeCounts[attribute] : 0);
  }
  setText("num_gethering_all", fmt::format("{}/{}", job ? job->joinedCount : 0, kAllCards));
  setText("num_battlepoint", 0);
  setText("num_gethering", fmt::format("{}/{}", ownCards_, kOwnCards));
}

void GameWorldFortSupportPopup::FortSupportReflash() {
  if (userInfo().occupations.empty()) {
    // With no occupation left, the popup is also taken out of the lobby's history before it hides,
    // so that going back does not lead to it.
    if (auto* lobby = LobbyLayer::of(*this)) lobby->EraseUIHistory(PopupId::WorldFortSupport);
    setVisible(false);
    return;
  }
  reloadInPlace();
}

void GameWorldFortSupportPopup::onLink() {
  if (!selectedRow_) return;
  NWorldObjMgr::getInstancePtr()->selectedMarchId = 0;
  LayerEventMgr::RunLayerEvent(EventId::GoToWorldLink, centreOf(*selectedRow_), false);
  if (ownerLayer()) ownerLayer()->BackClinkUI();
}

void GameWorldFortSupportPopup::onReturn() {
  // A press by anyone but the leader sends nothing.
  if (selectedLeader_ != userInfo().userId) return;
  NNetworkWorld::World_School_Return_Send(selectedId_, selectedLeader_);
}

GameWorldFortSupportPopup::SupportDeck GameWorldFortSupportPopup::supportDeck(int ownCards) {
  // Each card already sent lowers both the mode and the limit by one. With none sent, the result
  // is OccupationSupport5 and the full kOwnCards; with two, it is the mode two values lower and
  // kOwnCards - 2. The support modes must therefore keep consecutive enum values that end at
  // OccupationSupport5.
  return {toEnum<eDeckSettingType>(toInt(eDeckSettingType::OccupationSupport5) - ownCards), kOwnCards - ownCards};
}

void GameWorldFortSupportPopup::onGethering() {
  if (!selectedRow_ || !ownerLayer()) return;
  // The count comes from the last LoadMusterPlayer, so the deck fits the fort that is selected
  // now.
  const SupportDeck deck = supportDeck(ownCards_);
  if (auto* support = dynamic_cast<GameGatherSupport*>(ownerLayer()->GetPopupUI(PopupId::SupportGather))) {
    support->InitFortSupportData(deck.mode, deck.limit, selectedRow_);
  }
}
