// What the ring's buttons do.

#include <fmt/format.h>

#include <string>

#include "engine/render/progress_sprite.h"
#include "events/layer_event_mgr.h"
#include "mail/letters/game_post_send_popup.h"
#include "management/playerinfo/game_player_info_popup.h"
#include "net/requests/world/network_world.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/jobs/job_list.h"
#include "registry/consume_type.h"
#include "registry/result_code.h"
#include "registry/world_affect.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/world_affect_manager.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_boss.h"
#include "world/map/objects/world_resource.h"
#include "world/popups/commands/game_world_boss_popup.h"
#include "world/popups/commands/game_world_ready_fort_popup.h"
#include "world/popups/commands/game_world_target_popup.h"
#include "world/popups/tiles/game_world_book_mark.h"

namespace {

/// The research that opens reconnaissance.
constexpr int kReconResearch = 4004;
/// The consumables' tab and kind that hold the item which moves a school.
constexpr int kConsumeTab = 1;
constexpr int kConsumeKindTab = 3;

// Read at each tap from state that all layers share, so the answer follows the current view and
// not the one in which the ring was made.
bool inTutorial() {
  return BaseLayer::m_LayerState == LobbyView::TutoWorld;
}

}  // namespace

// A command marked as refused in the tutorial ends here with an error message. The ring closes all
// the same, because the button hides it after this returns.
void GameWorldTargetPopup::run(RingCommand command) {
  if (lookOf(command).refusedInTutorial && inTutorial()) {
    return LayerEventMgr::RunErrorMsg(ResultCode::NotEnableTutorial);
  }
  using enum RingCommand;
  switch (command) {
    case BookMark: return Command_Button_Book_Mark();
    case ChatPos: return Command_Button_Chat_Pos();
    case Move: return Command_Button_Move();
    case GotoLobby: return Command_Button_Goto_Lobby();
    case Profile: return Command_Button_Profile();
    case Post: return Command_Button_Post();
    case RssSurport: return Command_Button_Rss_Surport();
    case Attack: return Command_Button_Attack();
    case GetherAttack: return Command_Button_Gether_Attack();
    case Recon: return Command_Button_Recon();
    case Collect: return Command_Button_Collect();
    case Return: return Command_Button_Return();
    case FortInfo: return Command_Button_FortInfo();
  }
}

void GameWorldTargetPopup::Command_Button_Book_Mark() {
  if (!ownerLayer()) return;
  auto* save = dynamic_cast<GameWorldBookMarkSave*>(ownerLayer()->GetPopupUI(PopupId::WorldBookMarkSave));
  if (!save) return;
  save->setVisible(true);
  save->SetTilePos(tile_);
  save->SetTextFieldName(title_);
}

void GameWorldTargetPopup::Command_Button_Chat_Pos() {
  auto* lobby = dynamic_cast<LobbyLayer*>(ownerLayer());
  if (!lobby) return;
  const auto x = static_cast<int>(tile_.x);
  const auto y = static_cast<int>(tile_.y);
  // The bare coordinates come before the break and the readable text after it: tile (12, 34) with
  // the title "Gold Lv.3" gives "12,34<br>[x : 12, y : 34] Gold Lv.3".
  const std::string link = fmt::format("{},{}<br>[x : {}, y : {}] {}", x, y, x, y, title_);
  lobby->ALLHideUI();
  lobby->GetChatPopupUI(link);
}

// Passes three gates before anything is sent: no march may be under way, the item must be at hand,
// and the player must agree. The request itself goes out from onWorldMove.
void GameWorldTargetPopup::Command_Button_Move() {
  if (!GlobalGameEventMgr::getInstancePtr()->list(JobKind::March)->empty()) {
    return LayerEventMgr::RunErrorMsg(ResultCode::CantUseToOnMove);
  }
  if (!WorldMoveItemCheck() || !ownerLayer()) return;
  ownerLayer()->SetMsgPopup(MessageId::AskMoveSchool, {this, &GameWorldTargetPopup::onWorldMove});
}

// True without any message when the item can be used. Otherwise it asks on its own, with onGotoBag
// as the answer's handler, so the caller just stops.
bool GameWorldTargetPopup::WorldMoveItemCheck() {
  if (ItemManager::getInstancePtr()->consumeBag().IsUseConsumeItemType(ConsumeType::AvataReposition)) return true;
  if (ownerLayer()) ownerLayer()->SetMsgPopup(MessageId::NoMoveItem, {this, &GameWorldTargetPopup::onGotoBag});
  return false;
}

void GameWorldTargetPopup::onWorldMove() {
  // The tap has hidden the ring by the time the player answers, but hiding leaves tile_ as it was,
  // so the school goes to the tile that the ring was opened on.
  NNetworkWorld::World_Avata_RePosition_Send(tile_);
  setVisible(false);
}

void GameWorldTargetPopup::onGotoBag() {
  if (!ownerLayer()) return;
  // The popup is fetched before the event, so that it is there to take the choice of tab.
  ownerLayer()->GetPopupUI(PopupId::Consume, false, false);
  LayerEventMgr::RunLayerEvent(EventId::SelectConsumeTab, kConsumeTab, kConsumeKindTab);
}

void GameWorldTargetPopup::Command_Button_Goto_Lobby() {
  if (ownerLayer()) ownerLayer()->ChangeLobbyLayerUI(LobbyView::School, true);
}

void GameWorldTargetPopup::Command_Button_Profile() {
  if (!ownerLayer()) return;
  if (auto* info = dynamic_cast<GamePlayerInfoPopup*>(ownerLayer()->ShowLayerPopupUI(PopupId::PlayerInfo))) {
    info->SetAvataTab(0);
  }
}

void GameWorldTargetPopup::Command_Button_Post() {
  if (!ownerLayer()) return;
  if (auto* writer = dynamic_cast<GamePostSendPopup*>(ownerLayer()->GetPopupUI(PopupId::PostSend))) {
    // For a field this is the gatherer's name, or the field's title when nobody gathers there.
    writer->sendNickName(recipient_);
  }
}

void GameWorldTargetPopup::Command_Button_Rss_Surport() {
  // The target is sent only once the transport popup has opened; when it refuses, nothing is left
  // to receive the event.
  if (!ownerLayer() || !ownerLayer()->GetNpcPopupUI(PopupId::SchoolTransport, false)) return;
  LayerEventMgr::RunLayerEvent(EventId::SetTransportTarget, targetUser_);
}

void GameWorldTargetPopup::Command_Button_Attack() {
  // Looked up again at the tap, since the object may have left the map, or another taken its
  // place, while the ring was open. The command follows what stands there now, not type_.
  WorldObject* object = objectHere();
  if (!object || !ownerLayer()) return;
  switch (object->GetObjectType()) {
    case WorldObjectType::School:
    case WorldObjectType::Resource: ownerLayer()->GetWorldPopupUI(PopupId::WorldReady, tile_, true); break;
    case WorldObjectType::Boss: BossAttack(); break;
    case WorldObjectType::Monster: ownerLayer()->GetWorldPopupUI(PopupId::WorldMonster, tile_, true); break;
    case WorldObjectType::Fort: openFortReady(false); break;
    default: break;
  }
}

void GameWorldTargetPopup::Command_Button_Gether_Attack() {
  WorldObject* object = objectHere();
  if (!object || !ownerLayer()) return;
  // A fort has one popup for both kinds of attack, told apart by the flag, while other targets use
  // the gathering popup.
  if (object->GetObjectType() == WorldObjectType::Fort) return openFortReady(true);
  ownerLayer()->GetWorldPopupUI(PopupId::WorldGathering, tile_, true);
}

// Needs an owner layer, which both callers have checked.
void GameWorldTargetPopup::openFortReady(bool muster) {
  auto* popup =
      dynamic_cast<GameWorldReadyFortPopup*>(ownerLayer()->GetWorldPopupUI(PopupId::WorldFortReady, tile_, true));
  // The popup can come back without being shown; it is then left alone.
  if (popup && popup->isVisible()) popup->SetUI(muster);
}

void GameWorldTargetPopup::BossAttack() {
  // Asks the own world's manager directly, so a boss on another server's map is not found and the
  // command does nothing.
  const auto* boss = NWorldObjMgr::getInstancePtr()->find<WorldBoss>(tile_);
  if (!boss) return;
  // The bonus is the highest boss level allowed, and an equal level passes: with a bonus of 3, a
  // boss of level 3 opens the popup and one of level 4 leads to the research question.
  if (worldBonus(WorldAffectType::RaidAtkEnableLevel) < static_cast<float>(boss->data().level)) {
    return ownerLayer()->AskLearnResearch(MessageId::AskResearchRaid, GameWorldBossPopup::kRaidResearch);
  }
  ownerLayer()->GetWorldPopupUI(PopupId::WorldBoss, tile_, true);
}

void GameWorldTargetPopup::Command_Button_Recon() {
  if (!ownerLayer()) return;
  if (worldBonus(WorldAffectType::ReconInfoLevel) == 0) {
    return ownerLayer()->AskLearnResearch(MessageId::AskResearchRecon, kReconResearch);
  }
  // The overlay's running timer is the only record of the cool-down here. The research is tested
  // first, so a player without it is asked to learn it and not told to wait.
  if (coolDown_ && coolDown_->runningActionCount() > 0) {
    ownerLayer()->SetMsgPopup(MessageId::ReconCoolingDown);
    return;
  }
  ownerLayer()->GetWorldPopupUI(PopupId::WorldRecon, tile_, true);
}

void GameWorldTargetPopup::Command_Button_Collect() {
  if (ownerLayer()) ownerLayer()->GetWorldPopupUI(PopupId::WorldReady, tile_, true);
}

void GameWorldTargetPopup::Command_Button_Return() {
  // The field is looked up at the tap, so the march id is the current one; if no field stands
  // there any more, nothing is sent.
  if (const auto* field = NWorldObjMgr::getInstancePtr()->find<WorldResource>(tile_)) {
    NNetworkWorld::World_Collect_Cancel_Send(field->gathering.marchId);
  }
}

void GameWorldTargetPopup::Command_Button_FortInfo() {
  if (ownerLayer()) ownerLayer()->GetWorldPopupUI(PopupId::WorldFortInfo, tile_, true);
}
