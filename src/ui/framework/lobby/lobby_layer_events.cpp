// The UI events that the lobby layer handles itself, and its level-up check.

#include <algorithm>
#include <utility>

#include "common/game_share.h"
#include "events/layer_event_mgr.h"
#include "net/connection/net_user_info.h"
#include "platform/analytics.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/quests/achieve_quest_mgr.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/lobby/lobby_screens.h"
#include "ui/framework/lobby/reward_flight.h"
#include "world/map/model/world_records.h"

using namespace engine;

namespace {

/// The action alarm of a level is this plus the level.
constexpr int kLevelUpAlarms = 1000;
// GetPopupUI places history popups at 100 plus the length of the history, so 200 puts the grade-up
// result over them while that history holds fewer than a hundred entries.
constexpr int kGradeUpZOrder = 200;

}  // namespace

void LobbyLayer::LayerEvent() {
  BaseLayer::LayerEvent();
  const auto handle = [this](EventId id, auto* owner, auto method) {
    LayerEventMgr::AddLayerEventFun(this, id, eventHandler(owner, method));
  };
  handle(EventId::CurrenciesChanged, this, &LobbyLayer::onWealthMyInfoUpdate);
  handle(EventId::ShowUseConsumePopup, this, &LobbyLayer::onShowUseConsumePopup);
  handle(EventId::SummonCompleted, this, &LobbyLayer::onSummonResultPopup);
  handle(EventId::CardGradedUp, this, &LobbyLayer::onItemGradeUpPopup);
  handle(EventId::CombineCompleted, this, &LobbyLayer::onCombineCompletePopup);
  handle(EventId::CheckLevelUp, this, &LobbyLayer::LevelUpCheck);
  // The pointer is read once, at registration: rewardFlight_ must exist before this runs, and
  // replacing it later would leave the event bound to the former object.
  handle(EventId::RewardFlight, rewardFlight_.get(), &RewardFlight::onRewardAction);
  handle(EventId::RefreshFacilityPopups, this, &LobbyLayer::onSchoolUiRefresh);
}

void LobbyLayer::onWealthMyInfoUpdate() {
  if (topBar_) topBar_->WealthUpdate();
  // Walks a copy, because a popup that reacts may change history_ and so invalidate its iterators.
  // The lookup by id then skips a popup that was dropped from popups_ on the way.
  for (const PopupId id : std::vector{history_}) {
    CGameUI* popup = FindPopupUI(id);
    if (!popup || !popup->isVisible()) continue;
    popup->WealthUpdate();
    for (Node* child : std::vector{popup->children()}) {
      if (auto* part = dynamic_cast<CGameUI*>(child)) part->WealthUpdate();
    }
  }
}

void LobbyLayer::onShowUseConsumePopup(ConsumeType type, int held) {
  CGameUI* screen = GetPopupUI(PopupId::UseConsume);
  auto* popup = as<LobbyConsumePopup>(screen);
  if (!popup) return;
  popup->setConsumeType(type);
  popup->setHeldAmount(held);
  // GetPopupUI showed the screen before it knew its type and amount, so it is shown once more to
  // take them in.
  screen->setVisible(true);
}

void LobbyLayer::onSummonResultPopup() {
  if (auto* popup = open<LobbySummonResultPopup>(PopupId::SummonsDirection, true)) popup->setOpen();
}

void LobbyLayer::onItemGradeUpPopup(bool isCharacter, CardId id) {
  auto& items = *ItemManager::getInstancePtr();
  GameItem* card = isCharacter ? items.inventory().FindCharSvIndex(id) : items.inventory().FindItemSvIndex(id);
  if (!card) return;

  const auto& factory = isCharacter ? lobbyScreens().characterGradeUp : lobbyScreens().equipmentGradeUp;
  // The result is built anew for each grade-up and is put in neither popups_ nor history_, so
  // FindPopupUI does not find it and BackHistoryClose does not close it.
  if (const Ref<CGameUI> result = LobbyScreens::make(factory, *this)) {
    result->Start();
    result->SetItem(card);
    result->setZOrder(kGradeUpZOrder);
    // Like the popups of the factory, it keeps its size against the height of a wide screen.
    result->setScale(CGameShare::getInstancePtr()->GetLayerUIScale());
    AddUIPopup(result);
  }
  // Reached even if the factory made no popup: quest progress and the collection depend on the
  // card alone.
  const QuestType quest = isCharacter ? QuestType::CharacterTraining : QuestType::ItemPractice;
  NAchieveQuestMgr::getInstancePtr()->AddQuestType(quest, 1);
  items.AddCollection(card->dataId(), card->m_nGrade);
}

void LobbyLayer::onCombineCompletePopup(bool isFood, uint32_t item) {
  if (auto* popup = open<LobbyCombinePopup>(isFood ? PopupId::CombineFood : PopupId::CombineJewel)) {
    popup->SetMakeItem(item);
  }
}

void LobbyLayer::onSchoolUiRefresh() {
  for (const PopupId id : std::vector{history_}) {
    CGameUI* screen = FindPopupUI(id);
    if (!screen || !screen->isVisible()) continue;
    // The screen is visible already; the call is made for the refresh it brings.
    if (as<LobbyFacilityPopup>(screen)) screen->setVisible(true);
    auto* list = as<LobbyConsumePopup>(screen);
    // Other consumable lists share this interface, so the id limits the refresh to the two
    // speed-up popups.
    if (list && (id == PopupId::Accel || id == PopupId::MoveAccel)) list->SetReflash();
  }
}

// Runs again after BackClinkUI has closed something, so a level-up held back by an open popup gets
// another chance then. The quest level is set before the tests that may put the alarm off, and so
// does not wait with it.
void LobbyLayer::LevelUpCheck() {
  if (m_LayerState != LobbyView::School) return;
  const int level = userInfo().level;
  NAchieveQuestMgr::getInstancePtr()->SetQuestType(QuestType::PlayerLevel, level);
  if (level == 1 || !history_.empty()) return;
  const auto* school = as<LobbyMainView>(view_);
  if (school && school->isOpeningFacility()) return;

  ownAvata().level = level;
  // With acknowledgedLevel 4 and level 7, one alarm is raised, 1007, not one for each level
  // between. Its popup enters history_, so a further check returns early while it is open.
  if (userInfo().acknowledgedLevel >= level) return;
  // The energies were filled when the level came, as the server filled them; the player may have spent some since.
  onActionAlarm(kLevelUpAlarms + level);
  traceLevelUp(level);
}
