#pragma once

#include <string>

#include "battle/flow/events/game_event.h"
#include "events/layer_event_mgr.h"

// The events with which the guide drives the lobby. None has an owner.

/// An event whose one argument is a whole number.
struct NumberEvent : GameEvent {
  void SetData(EventArgs& args) override;

  int number = 0;
};

// Most only raise a UI event, and leave the rest to the screen that hears it.

template <EventId id>
struct PlainSignal final : EventKind<PlainSignal<id>> {
  void Run(GameMode* /*mode*/) override { LayerEventMgr::RunLayerEvent(id); }
};

using EventTutoGatherDef = PlainSignal<EventId::TutorialMusterAttack>;
using EventTutoStageReady = PlainSignal<EventId::TutorialStageReady>;
using EventUIGotoLobby = PlainSignal<EventId::GuideGoToLobby>;
using EventOpenSummonBtn = PlainSignal<EventId::SummonsUnlocked>;

template <EventId id, Delivery delivery = Delivery::Plain>
struct NumberSignal final : EventKind<NumberSignal<id, delivery>, NumberEvent> {
  void Run(GameMode* /*mode*/) override { LayerEventMgr::RunLayerEvent(delivery, id, this->number); }
};

using EventOpenNpc = NumberSignal<EventId::OpenNpc>;
using EventTutoWorld = NumberSignal<EventId::TutorialWorldReady>;
using EventUIStageFocusing = NumberSignal<EventId::GuideFocusStage>;
using EventGuideDeckListFocusing = NumberSignal<EventId::GuideFocusDeckList, Delivery::Wait>;
using EventGuideDeckSlotFocusing = NumberSignal<EventId::GuideFocusDeckSlot>;
using EventGuideManagementListMaterialFocusing = NumberSignal<EventId::GuideFocusMaterial, Delivery::Wait>;
using EventGuideManagementListFocusing = NumberSignal<EventId::GuideFocusManagementCard>;
using EventConsumeItemAccFocusing = NumberSignal<EventId::GuideFocusSpeedUp>;
using EventResearchFocusing = NumberSignal<EventId::GuideFocusResearch, Delivery::Wait>;
using EventInvantoryLevelFocusing = NumberSignal<EventId::GuideFocusWarehouse, Delivery::Wait>;
using EventGuideInjuryListFocusing = NumberSignal<EventId::GuideFocusInjuredCard, Delivery::Wait>;
using EventGuideGuildJoinListFocusing = NumberSignal<EventId::GuideFocusGuildList, Delivery::Wait>;
using EventTransportListFocusing = NumberSignal<EventId::GuideFocusTransportTarget, Delivery::Wait>;
using EventResearchListFocusing = NumberSignal<EventId::GuideFocusSearchResult, Delivery::Wait>;
using EventLevelUpListFocusing = NumberSignal<EventId::GuideFocusLevelUpFood, Delivery::Wait>;
using EventWorldSelectFocusing = NumberSignal<EventId::GuideFocusWorldRing, Delivery::Wait>;
using EventSchoolSelectFocusing = NumberSignal<EventId::GuideFocusNpcButton, Delivery::Wait>;
using EventMerinCharFocusing = NumberSignal<EventId::GuideFocusTrainingCard, Delivery::Wait>;
using EventTamBorundItemFocusing = NumberSignal<EventId::GuideFocusPracticeItem, Delivery::Wait>;

/// The number is a member of staff, each of whom has a UI event of its own.
template <EventId first, Delivery delivery = Delivery::Plain>
struct NpcSignal final : EventKind<NpcSignal<first, delivery>, NumberEvent> {
  void Run(GameMode* /*mode*/) override {
    LayerEventMgr::RunLayerEvent(delivery, npcEvent(first, this->number), this->number);
  }
};

using EventGuideNpcUiLevelUpFocusing = NpcSignal<EventId::GuideFocusNpcLevelUp, Delivery::Wait>;
using EventGuideNpcUiAccFocusing = NpcSignal<EventId::GuideFocusNpcSpeedUp>;
using EventGuideNpcUiLevelUpCompliteFocusing = NpcSignal<EventId::GuideFocusNpcComplete>;

/// ["LOBBY_NPC_FOCUSING", member of staff]: scrolls to that member, and points.
struct EventGuideLobbyNpcFocusing final : EventKind<EventGuideLobbyNpcFocusing, NumberEvent> {
  void Run(GameMode* mode) override;
};

/// ["TUTO_SELECT_POS", column, row]
struct EventTutoSelectPos final : EventKind<EventTutoSelectPos> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  engine::Vec2 tile;
};

/// ["UI_BLIND_FOCUSING", node tag, any JSON?]
struct EventUIBlindFocusing final : EventKind<EventUIBlindFocusing> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  int tag = 0;
  std::string text;  ///< The JSON, without any white space.
};

/// ["UI_WORLD_MAP", column?, row?]: without a tile, it goes to where the own school stood when it was read.
struct EventUIGotoWorld final : EventKind<EventUIGotoWorld> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  engine::Vec2 tile;
};

// These work the lobby's layer themselves, and do nothing in any other scene.

/// ["UI_CUT_IN", cut-in]
struct EventUICutIn final : EventKind<EventUICutIn, NumberEvent> {
  void Run(GameMode* mode) override;
};

/// ["UI_ACTION_ALARM", alarm]
struct EventUIActionAlarm final : EventKind<EventUIActionAlarm, NumberEvent> {
  void Run(GameMode* mode) override;
};

/// ["UI_NPC_LEVELUP", facility]: opens its screen.
struct EventUINpcLevelUp final : EventKind<EventUINpcLevelUp, NumberEvent> {
  void Run(GameMode* mode) override;
};

/// ["UI_STAGE_CLEAR", stage]: selects the stage after that one.
struct EventUIStageClear final : EventKind<EventUIStageClear, NumberEvent> {
  void Run(GameMode* mode) override;
};

/// ["UI_SKILL_RESEARCH", research]
struct EventUISkillResearch final : EventKind<EventUISkillResearch, NumberEvent> {
  void Run(GameMode* mode) override;
};

/// ["UI_MANAGEMENT", list mode]
struct EventUIManagement final : EventKind<EventUIManagement, NumberEvent> {
  void Run(GameMode* mode) override;
};

/// ["UI_GUILD_JOIN"]
struct EventUIGuildJoin final : EventKind<EventUIGuildJoin> {
  void Run(GameMode* mode) override;
};
