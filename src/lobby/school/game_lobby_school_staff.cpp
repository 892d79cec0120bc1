// The staff of the school: meeting them, touching them, and the events that lead to them.

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "engine/scene/director.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "fx/sound_mgr.h"
#include "lobby/model/guide_manager.h"
#include "lobby/school/game_lobby_school.h"
#include "lobby/school/lobby_controller.h"
#include "net/requests/school/network_npc.h"
#include "player/game_db/data_default.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/result_code.h"
#include "ui/framework/layer/layer_hooks.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/lobby/lobby_roles.h"

using namespace engine;

namespace {

// Used twice in OpenEffect, as the name of the effect to create and as the animation to restart
// when the effect is reused.
constexpr std::string_view kRevealEffect = "c1_char_action";
constexpr float kRevealHeadStart = 0.1f;
/// The tag of what takes the touches on a member of the staff is this times their number.
constexpr int kTouchTagStep = 100;

LobbyNpcManager& npcs() {
  return *LobbyNpcManager::getInstancePtr();
}

/// How near to the edge of the screen a button of the ring may come.
constexpr float kRingMargin = 8;

/// Moves the ring, when it stands by an edge of the screen, until each of its buttons and the words under them are on
/// the screen.
void keepOnScreen(Node& ring) {
  // Starts empty, and the first button or text replaces it. Uniting with the empty box instead
  // could stretch the result to the origin.
  Rect shown;
  const std::function<void(Node&)> measure = [&](Node& node) {
    // Returning here skips the children too, so a hidden branch of the ring does not count towards
    // its size.
    if (!node.isVisible()) return;
    if (dynamic_cast<Button*>(&node) || (dynamic_cast<Text*>(&node) && !node.displayedText().empty())) {
      const Rect bounds = node.worldBounds();
      shown = shown.empty() ? bounds : shown.united(bounds);
    }
    for (Node* child : node.children()) measure(*child);
  };
  measure(ring);
  const Size frame = Director::instance().frameSize();
  if (shown.empty() || !ring.parent()) return;
  const auto shiftInto = [](float low, float high, float room) {
    // What is wider than the room between the margins cannot be helped by a shift, so that axis
    // stays as it is. Otherwise, in a room of 1000, a low edge at -20 gives 28, and a high edge at
    // 1010 gives -18.
    if (high - low > room - 2 * kRingMargin) return 0.f;
    return low < kRingMargin ? kRingMargin - low : std::min(0.f, room - kRingMargin - high);
  };
  const Vec2 shift{shiftInto(shown.x, shown.maxX(), frame.width), shiftInto(shown.y, shown.maxY(), frame.height)};
  if (shift == Vec2{}) return;
  const Node& parent = *ring.parent();
  // The shift is measured on the screen, but the position belongs to the parent. Subtracting the
  // converted origin drops the parent's own offset and leaves just the converted distance.
  ring.setPosition(ring.position() + parent.toLocal(shift) - parent.toLocal({0, 0}));
}

// May give null, which CreateNpc and onShowNpcUI check. onUpdateNpcInfo need not, since a figure
// in m_vecNpcs was made from its row.
const NpcData* rowOf(SchoolNpc npc) {
  return gameTables().probe<NpcData>(npc);
}

// Relies on the facility popups following SchoolPresident in PopupId in the same order as
// SchoolNpc: number 3 gets SchoolPresident + 3. A value inserted in one enum alone would open the
// wrong screens.
PopupId facilityPopup(SchoolNpc npc) {
  return toEnum<PopupId>(toInt(PopupId::SchoolPresident) + toInt(npc));
}

void showNameBar(const Character& figure, const NpcData& row) {
  figure.lobby()->SetNpcNameBar(npcs().npcLevel(row.npcId), row.npcName, row.npcTitle, row.npcIcon);
}

}  // namespace

void GameLobbySchool::UiEvent() {
  onEvent(EventId::NpcChanged, &GameLobbySchool::onUpdateNpcInfo);
  onEvent(EventId::OpenNpc, &GameLobbySchool::OpenNpc);
  onEvent(EventId::GoToNpc, &GameLobbySchool::GotoNpc);
  onEvent(EventId::GoToNpcThenPopup, &GameLobbySchool::GotoNpcNextPopup);
  onEvent(EventId::GuideFocusNpc, &GameLobbySchool::eventNpcFocusing);
  onEvent(EventId::SchoolShowPopup, &GameLobbySchool::ShowPopupUI);
  onEvent(EventId::NpcSaysBye, &GameLobbySchool::ByeNpc);
  onEvent(EventId::RepresentCharChanged, &GameLobbySchool::ChangeRepresentChar);
  onEvent(EventId::PlayerNameBarChanged, &GameLobbySchool::ChangePlayerInfo);
  onEvent(EventId::SchoolGuildMembersChanged, &GameLobbySchool::CreateGuildMember);
}

// A number past the end gives null, and so does a slot whose figure could not be made, so callers
// have one check for both.
Character* GameLobbySchool::staff(SchoolNpc npc) const {
  return toIndex(npc) < m_vecNpcs.size() ? m_vecNpcs[toIndex(npc)].get() : nullptr;
}

// Making them

Character* GameLobbySchool::placeNpc(SchoolNpc npc) {
  Character* figure = CreateNpc(npc);
  // The slot must exist already, because at() throws instead of growing the list. A failed
  // creation is stored as null, replacing whatever was there.
  m_vecNpcs.at(toIndex(npc)) = figure;
  lobby().AddHero(figure);
  return figure;
}

Character* GameLobbySchool::CreateNpc(SchoolNpc npc) {
  const NpcData* row = rowOf(npc);
  if (!row) return nullptr;
  // Level 0 means not yet met. The character chosen here decides the rest, since isSilhouette()
  // compares the figure's id with this same constant.
  const uint32_t characterId = npcs().npcLevel(npc) != 0 ? row->npcCharId : gameConstants().unknownNpc;
  Character* figure = createFigure(characterId, {schoolX() + row->npcPos.x, row->npcPos.y});
  if (!figure) return nullptr;

  figure->ai().SetPlayAI({}, true);
  figure->ani().SetGhost(true);
  // Must come before the set-up below, as the idle animation and the level-up mark do nothing
  // without the row.
  figure->lobby()->SetNpcData(*row);
  CharacterManager::GetCharacterPosYScale(*figure, m_fDepthFactor, m_fLobbyScale);
  if (figure->lobby()->isSilhouette()) {
    setUpSilhouette(*figure, *row);
  } else {
    setUpMetNpc(*figure, *row);
  }
  // A member who is not shown still gets a figure, so staff() finds them and the player can be
  // sent there.
  figure->setVisible(row->isShown);
  return figure;
}

void GameLobbySchool::setUpSilhouette(Character& figure, const NpcData& row) {
  const SchoolNpc npc = row.npcId;
  figure.ai().active = false;
  listenForTaps(figure, npc, &GameLobbySchool::onTouch_UnKnowNpc);

  LobbyController& controller = *figure.lobby();
  // Captures the number alone, so the check does not depend on the school object. It is asked
  // again after each pass of the animation, which is how a silhouette changes from idle to ready
  // on its own.
  controller.m_fnStateCheck = [npc](Character&) { return UnKnownCharAni(npc); };
  if (UnKnownCharAni(npc) == NpcState::ReadyToMeet) {
    controller.CmdUnKnownReady();
  } else {
    controller.CmdUnKnownIdle();
  }
  controller.SetNpcUnKnowNameBar(row.npcTitle);
}

void GameLobbySchool::setUpMetNpc(Character& figure, const NpcData& row) {
  const SchoolNpc npc = row.npcId;
  listenForTaps(figure, npc, &GameLobbySchool::onTouch_Npc);

  LobbyController& controller = *figure.lobby();
  controller.m_fnStateCheck = [npc](Character& self) {
    // The last state is passed back into the check, and the cast works because the first four
    // values of NpcState are those of FacilityBadge.
    const auto last = static_cast<FacilityBadge>(self.lobby()->state());
    return static_cast<NpcState>(npcs().check(npc, last));
  };
  // An idle animation is playing before the first update, which keeps it for Idle and Available
  // and replaces it for Running and Finished.
  controller.CmdIdleAni();
  controller.UpdateState();
  controller.LobbyNpcUpdate();
  if (row.isShown) {
    showNameBar(figure, row);
  } else if (SkeletonNode* skeleton = figure.ani().skeleton()) {
    skeleton->setShader(NEffectMgr::getInstancePtr()->GetShaderState(ShaderIndex::DarkGray));
  }
}

// Meeting someone is their step up from level 0, so the search for a possible level-up also tells
// whether they are ready to be met.
NpcState GameLobbySchool::UnKnownCharAni(SchoolNpc npc) {
  return npcs().NextLevelUpList(npc) ? NpcState::ReadyToMeet : NpcState::Unmet;
}

// Touching them

void GameLobbySchool::listenForTaps(Character& figure, SchoolNpc npc, void (GameLobbySchool::*onTap)(SchoolNpc)) {
  Widget* body = figure.TouchInit(true, [this, npc, onTap](Widget*, TouchPhase phase) {
    // Acts when the finger lifts, and ignores taps while a reveal is playing, until EffectComplete
    // clears the flag.
    if (phase == TouchPhase::Ended && !m_bOpenEffect) (this->*onTap)(npc);
  });
  body->setTag(toInt(npc) * kTouchTagStep);
}

void GameLobbySchool::onTouch_Npc(SchoolNpc npc) {
  lobby().ALLHideUI();
  // Forgets a screen still waiting for the player's arrival, which would otherwise open over the
  // ring.
  m_nNextPopupNpc.reset();
  onShowNpcButtonUI(npc);
  // The number is padded to two digits: 3 plays "100003_select".
  NSoundMgr::getInstancePtr()->effectSound(fmt::format("1000{:02}_select", toInt(npc)));
}

void GameLobbySchool::onShowNpcButtonUI(SchoolNpc npc) {
  const Character* figure = staff(npc);
  // Without a figure or a ring nothing changes, and the name bars stay as they were.
  CGameUI* ring = figure ? lobby().NextClosePopupUI(PopupId::SchoolNpcButton, false) : nullptr;
  if (!ring) return;
  if (auto* buttons = dynamic_cast<LobbyNpcRing*>(ring)) buttons->SetNpcType(npc);
  ring->setPosition(figure->position() + Vec2{0, figure->GetHeight() / 2});
  // Needs the ring in its final place, since the correction is computed from where its buttons
  // stand now.
  keepOnScreen(*ring);
  NpcNameBarOnOff(npc);
}

void GameLobbySchool::NpcNameBarOnOff(std::optional<SchoolNpc> hidden) {
  // With no value the exception is null, which no figure in the loop equals, so the bars of all
  // visible figures come back.
  const Character* exception = hidden ? staff(*hidden) : nullptr;
  for (const Character* figure : m_vecNpcs) {
    if (figure && figure->isVisible()) figure->lobby()->SetShowNameBar(figure != exception);
  }
}

void GameLobbySchool::onShowNpcUI(SchoolNpc npc, bool popIn) {
  const NpcData* row = rowOf(npc);
  if (!row) return;
  if (!row->isShown) {
    lobby().SetMsgPopup(MessageId::NotAvailableYet);
  } else if (CGameUI* screen = lobby().GetPopupUI(facilityPopup(npc)); popIn) {
    // The screen is requested in the condition's initialiser, so it is asked for even when popIn
    // is false. The flag decides just the scaling animation.
    LobbyLayer::onShowScale(screen);
  }
}

// Meeting them

void GameLobbySchool::onTouch_UnKnowNpc(SchoolNpc npc) {
  if (!guideManager().isNpcOpen(npc)) {
    lobby().SetMsgPopup(MessageId::NpcLocked);
    return;
  }
  m_nNextPopupNpc.reset();
  // The walk and the request start together; meeting does not wait for the player to arrive.
  sendTo(m_pPlayer, npc);
  onOpenNpc(npc);
}

// Sends the request and leaves the figure alone. The silhouette is replaced in onUpdateNpcInfo,
// when NpcChanged is raised and the level is no longer 0.
void GameLobbySchool::onOpenNpc(SchoolNpc npc) {
  if (!staff(npc)) return;
  if (npcs().NextLevelUpList(npc)) {
    NNetworkNpc::Npc_lvup_start_Send(npc, JobStart::AtOnce);
  } else {
    LayerEventMgr::RunErrorMsg(ResultCode::NotEnoughNpcOpen);
  }
}

void GameLobbySchool::onUpdateNpcInfo(SchoolNpc npc) {
  Character* figure = staff(npc);
  if (!figure || npcs().npcLevel(npc) == 0) return;
  // Someone already met keeps their figure, and a new name bar shows the new level.
  if (!figure->lobby()->isSilhouette()) return showNameBar(*figure, *rowOf(npc));

  // The silhouette goes first, while the slot still leads to it; placeNpc then overwrites the
  // slot. As the level is now above 0, the new figure is the real character.
  CharacterManager::getInstancePtr()->RemoveCharacter(figure->instanceId());
  Character* met = placeNpc(npc);
  if (!met) return;
  met->setVisible(false);
  // Set before OpenEffect, which may call EffectEvent at once and needs to know whom to show.
  m_nOpenNpc = npc;
  OpenEffect(*met);
}

void GameLobbySchool::OpenEffect(const Character& figure) {
  m_bOpenEffect = true;
  // The effect is kept after its first use, so a later reveal restarts its animation and moves it
  // to the new figure.
  if (m_pOpenEffect) {
    m_pOpenEffect->setAnimation(0, kRevealEffect, false);
    m_pOpenEffect->setPosition(figure.position());
  } else {
    m_pOpenEffect = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(kRevealEffect, figure.parent(), figure.position());
  }
  // Without an effect no listener would ever run, so both steps are taken here. Otherwise the
  // figure would stay hidden and taps blocked.
  if (!m_pOpenEffect) {
    EffectEvent();
    return EffectComplete();
  }

  m_pOpenEffect->setToSetupPose();
  m_pOpenEffect->setVisible(true);
  m_pOpenEffect->update(kRevealHeadStart);
  // Both listeners clear themselves after use, so each reveal has to set them again.
  m_pOpenEffect->setEventListener([this](const TrackEntry&, const SkeletonEvent&) { EffectEvent(); });
  m_pOpenEffect->setCompleteListener([this](const TrackEntry&) { EffectComplete(); });
}

// Shows the figure at the first event of the animation and ignores later ones. The animation needs
// such an event, because EffectComplete does not show the figure.
void GameLobbySchool::EffectEvent() {
  if (Character* figure = staff(m_nOpenNpc)) figure->setVisible(true);
  if (m_pOpenEffect) m_pOpenEffect->setEventListener(nullptr);
}

void GameLobbySchool::EffectComplete() {
  m_bOpenEffect = false;
  if (m_pOpenEffect) m_pOpenEffect->setCompleteListener(nullptr);
}

// Leading the player to them

void GameLobbySchool::GotoNpc(SchoolNpc npc, bool popIn) {
  // Opens the screen at once, while the player is still walking. GotoNpcNextPopup instead leaves
  // it to LobbyMoveEnd.
  if (!staff(npc)) return;
  sendTo(m_pPlayer, npc);
  m_bAutoScroll = true;
  onShowNpcUI(npc, popIn);
}

void GameLobbySchool::GotoNpcNextPopup(SchoolNpc npc, bool open) {
  if (!staff(npc)) return;
  // Recorded before the walk starts, so that the arrival finds it. With open false, an earlier
  // waiting screen is dropped and the player just walks.
  m_nNextPopupNpc = open ? std::optional{npc} : std::nullopt;
  sendTo(m_pPlayer, npc);
  m_bAutoScroll = true;
}

void GameLobbySchool::eventNpcFocusing(SchoolNpc npc) {
  Character* figure = staff(npc);
  if (!figure) return;
  // Until the member's own screen is the latest in the history, the guide points at the figure.
  // Once it is, the guide's step is checked and the next one runs.
  if (lobby().GetLastHistory() != facilityPopup(npc)) {
    lobby().AttachGuideEffect(figure);
    return;
  }
  if (LayerGuide* guide = layerHooks().guide) guide->checkCurrentStep();
  LayerEventMgr::RunLayerEvent(EventId::GuideRunNextStep);
}

void GameLobbySchool::ShowPopupUI(PopupId popup) {
  lobby().ShowLayerPopupUI(popup);
}

void GameLobbySchool::ByeNpc(SchoolNpc npc) {
  // Plays the farewell once instead of looping it, which also makes the controller look for a new
  // state straight away.
  if (const Character* figure = staff(npc)) figure->lobby()->CmdByeAni(false);
}
