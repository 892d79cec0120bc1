/*
 * Carries out the guide's commands on the lobby's screens. Some events only raise a UI event
 * through LayerEventMgr, while others call the LobbyLayer themselves. The latter get it from
 * lobbyOf, or from clearedLobbyOf when open popups must be closed first, and stop if there is
 * none. Most take one number, which NumberEvent::SetData reads before Run gives it its meaning.
 */
#include "battle/flow/events/guide_events.h"

#include "battle/flow/events/event_args.h"
#include "battle/flow/game_mode.h"
#include "common/game_static.h"
#include "management/popup/game_management_popup.h"
#include "school/facilities/research/game_zel_president.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/world_records.h"

namespace {

// The cast also gives null for the layer of any other scene, so callers need just one check.
LobbyLayer* lobbyOf(const GameMode* mode) {
  return mode ? dynamic_cast<LobbyLayer*>(mode->GetLayer()) : nullptr;
}

/// The same, with all its popups closed.
LobbyLayer* clearedLobbyOf(const GameMode* mode) {
  LobbyLayer* lobby = lobbyOf(mode);
  if (lobby) lobby->ALLHideUI();
  return lobby;
}

}  // namespace

void NumberEvent::SetData(EventArgs& args) {
  // A missing number reads as 0 and still makes an event.
  args.read(number);
}

// UI events

void EventGuideLobbyNpcFocusing::Run(GameMode* /*mode*/) {
  LayerEventMgr::RunLayerEvent(EventId::GuideFocusNpc, number);
  LayerEventMgr::RunLayerEvent(EventId::GoToNpcThenPopup, number, false);
}

void EventTutoSelectPos::SetData(EventArgs& args) {
  tile = args.wholePoint();
}

void EventTutoSelectPos::Run(GameMode* /*mode*/) {
  LayerEventMgr::RunLayerEvent(Delivery::Wait, EventId::TutorialSelectTile, tile);
}

void EventUIBlindFocusing::SetData(EventArgs& args) {
  args.read(tag);
  // Counts the arguments instead of asking hasMore, so an explicit null or empty array is still
  // passed on as text.
  if (args.remaining() <= 0) return;
  text = args.next<Reply>().json().toStyledString();
  // The styled form adds line breaks and indents. Blanks inside quoted texts go as well, so "a b"
  // becomes "ab".
  std::erase_if(text, [](char letter) { return letter == ' ' || letter == '\t' || letter == '\n'; });
}

void EventUIBlindFocusing::Run(GameMode* /*mode*/) {
  LayerEventMgr::RunLayerEvent(Delivery::Wait, EventId::GuideBlindFocus, tag, text);
}

void EventUIGotoWorld::SetData(EventArgs& args) {
  if (args.hasMore()) {
    // A column without a row gives row 0.
    args.read(tile.x, tile.y);
  } else {
    tile = ownAvata().tile;
  }
}

void EventUIGotoWorld::Run(GameMode* mode) {
  // Closing the popups needs the lobby, but the event below is raised in any scene.
  if (LobbyLayer* lobby = lobbyOf(mode)) lobby->ALLHideUI();
  LayerEventMgr::RunLayerEvent(EventId::GoToWorldLink, tile, false);
}

// The lobby's layer

void EventUICutIn::Run(GameMode* mode) {
  if (LobbyLayer* lobby = lobbyOf(mode)) lobby->onGuideCutIn(number, false, false);
}

void EventUIActionAlarm::Run(GameMode* mode) {
  if (LobbyLayer* lobby = lobbyOf(mode)) lobby->onActionAlarm(number);
}

void EventUINpcLevelUp::Run(GameMode* mode) {
  // The number is an offset from the president's popup, so 0 opens that one and 2 the one two ids
  // further on. The ids of the facilities must therefore stay in sequence.
  const auto facility = toEnum<PopupId>(toInt(PopupId::SchoolPresident) + number);
  if (LobbyLayer* lobby = clearedLobbyOf(mode)) lobby->GetNpcPopupUI(facility, false);
}

void EventUIStageClear::Run(GameMode* mode) {
  LobbyLayer* lobby = clearedLobbyOf(mode);
  if (!lobby) return;
  // The view changes before the events below are raised, and only if another one is showing.
  if (BaseLayer::m_LayerState != LobbyView::StageSelect) lobby->ChangeLobbyLayerUI(LobbyView::StageSelect, true);
  // The stage counts from 1, and its listener counts from 0.
  const StagePlace place = GameStatic::StagePassing(number);
  LayerEventMgr::RunLayerEvent(Delivery::Wait, EventId::ShowChapter, place.chapter);
  LayerEventMgr::RunLayerEvent(Delivery::Wait, EventId::StageSelected, place.chapter, place.stage);
}

void EventUISkillResearch::Run(GameMode* mode) {
  LobbyLayer* lobby = lobbyOf(mode);
  if (!lobby) return;
  // If the president's screen was the last one opened, it is used as it stands; otherwise the
  // popups are closed and it is opened first.
  if (lobby->GetLastHistory() != PopupId::SchoolPresident) {
    lobby->ALLHideUI();
    if (!lobby->GetNpcPopupUI(PopupId::SchoolPresident, false)) return;
  }
  // The screen is looked up by id and type, and nothing happens if it is not found.
  if (auto* screen = lobby->findPopup<GameZelPresident>(PopupId::SchoolPresident)) screen->showResearchPopup(number);
}

void EventUIManagement::Run(GameMode* mode) {
  LobbyLayer* lobby = clearedLobbyOf(mode);
  if (!lobby) return;
  lobby->ShowLayerPopupUI(PopupId::Management);
  // The popup is fetched again after it is shown, as its own type is needed to set the list mode.
  if (auto* management = dynamic_cast<GameManagementPopup*>(lobby->FindPopupUI(PopupId::Management))) {
    management->setManagementListMode(number);
  }
}

void EventUIGuildJoin::Run(GameMode* mode) {
  if (LobbyLayer* lobby = clearedLobbyOf(mode)) lobby->ShowLayerPopupUI(PopupId::Guild);
}
