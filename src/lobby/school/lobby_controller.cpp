/*
 * Drives what a figure at the school displays over and through its body. For the staff, the end of
 * an animation pass leads to LobbyNpcUpdate, which asks m_fnStateCheck for the state and then
 * derives the animation, the badge and the level-up mark from it. Effects are remembered by name,
 * so a repeated update leaves a running one alone. Walkers are given no row and no state check,
 * and use the name bar and the callback at the end of a walk. SetNpcData has to come before the
 * staff's animations are asked for, as most of them are read from the row.
 */
#include "lobby/school/lobby_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "data/records/school.h"
#include "engine/core/random.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "lobby/school/game_lobby_npc_name_bar_ui.h"
#include "player/game_db/data_default.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"

using namespace engine;

namespace {

constexpr std::string_view kAvailableBadge = "ui_fx_icon_quest_ready";
constexpr std::string_view kFinishedBadge = "ui_fx_icon_quest_complete";

// From the height of the HP gauge.
constexpr Vec2 kBadgeOffset{50, -30};
constexpr float kNameBarRise = 60;

constexpr float kNameBarScale = 1.2f;
/// On the screen, however large the figure is drawn.
constexpr float kNpcNameBarScale = 0.8f;

}  // namespace

void LobbyController::Start() {
  owner().ani().resetsPose = false;
}

void LobbyController::CallBackMovePosEnd() {
  // Unset for figures that nobody waits for, such as the visitors and the staff.
  if (m_fnMoveEnd) m_fnMoveEnd(owner());
}

// The staff

void LobbyController::SetNpcData(const NpcData& row) {
  m_pNpcData = &row;
  if (SkeletonNode* skeleton = owner().ani().skeleton()) {
    // This is what keeps the state current: each finished pass, also of a looping animation, asks
    // for it again. A figure without a skeleton gets no such updates.
    skeleton->setCompleteListener([this](const TrackEntry&) { CompleteSpineAnimation(); });
  }
}

bool LobbyController::isSilhouette() const {
  // Compares by value whatever the signedness of the two ids, which a plain comparison would not
  // promise.
  return std::cmp_equal(owner().characterId(), gameConstants().unknownNpc);
}

void LobbyController::LobbyNpcUpdate() {
  // Has to be first, because the two calls after it read m_nState.
  UpdateState();
  LobbyNpcAniUpdate();
  LobbyNpcEffectUpdate();
}

void LobbyController::UpdateState() {
  if (m_fnStateCheck) m_nState = m_fnStateCheck(owner());
  // A silhouette has no level-up mark; that it can be met is shown by its ready animation.
  if (!isSilhouette()) LobbyNpcLvUpComplete();
}

void LobbyController::LobbyNpcAniUpdate() {
  switch (m_nState) {
    case NpcState::Idle:
    case NpcState::Available:
      // Keeps the idle animation that is playing. Without this test a new one would be drawn at
      // random after each pass.
      if (!IsIdle()) CmdIdleAni();
      break;
    case NpcState::Running:
      if (m_pNpcData) owner().ani().KeySetAnimation(m_pNpcData->workAnim, true);
      break;
    // Looping makes CmdByeAni return before it asks for the state again, so this does not lead
    // back into an update.
    case NpcState::Finished: CmdByeAni(true); break;
    case NpcState::Unmet: CmdUnKnownIdle(); break;
    case NpcState::ReadyToMeet: CmdUnKnownReady(); break;
  }
}

void LobbyController::CmdIdleAni() {
  if (!m_pNpcData || m_pNpcData->idleAnims.empty()) return;
  const auto& names = m_pNpcData->idleAnims;
  // The upper bound is included in the draw, hence the size less one. The empty list has been
  // turned away above.
  owner().ani().KeySetAnimation(names[Random::instance().integer(0, static_cast<int>(names.size()) - 1)], true);
}

void LobbyController::CmdUnKnownIdle() {
  constexpr int kIdleCount = 3;
  // Gives 1 to 3: a draw of 10000 leaves a remainder of 1 and plays "char_idle_2".
  const int number = Random::instance().integer(0, 10000) % kIdleCount + 1;
  owner().ani().KeySetAnimation(fmt::format("char_idle_{}", number), true);
}

void LobbyController::CmdUnKnownReady() {
  owner().ani().KeySetAnimation("char_ready", true);
}

void LobbyController::CmdByeAni(bool loop) {
  if (!m_pNpcData) return;
  AniController& ani = owner().ani();
  // A figure without the farewell animation falls back to a general idle, and the state is not
  // asked for again.
  if (!ani.hasKeyAnimation(m_pNpcData->doneAnim)) return CmdUnKnownIdle();
  ani.KeySetAnimation(m_pNpcData->doneAnim, loop);
  // A single farewell goes on to look for a new state, unless the check already reports Idle; then
  // the update at the end of the pass is enough.
  if (loop || !m_fnStateCheck || m_fnStateCheck(owner()) == NpcState::Idle) return;

  // Some checks skip their search while the last state is `Available`.
  m_nState = NpcState::Idle;
  // Renews the state, the mark and the badge but not the animation, which would cut off the
  // farewell just started.
  UpdateState();
  LobbyNpcEffectUpdate();
}

bool LobbyController::IsIdle() const {
  const std::string_view playing = owner().ani().currentAnimation();
  const size_t prefixEnd = playing.find('_');
  if (!m_pNpcData || prefixEnd == std::string_view::npos) return false;
  // The row lists names without the prefix of the playing animation, so everything up to the first
  // underscore is dropped: "c1_idle_2" is looked up as "idle_2".
  return std::ranges::count(m_pNpcData->idleAnims, playing.substr(prefixEnd + 1)) > 0;
}

std::string_view LobbyController::badgeEffect() const {
  if (m_nState == NpcState::Available) return kAvailableBadge;
  // The gatehouse is "running" while armies approach, which is worth a look.
  const bool onAlert = m_nState == NpcState::Running && m_pNpcData && m_pNpcData->npcId == SchoolNpc::Security;
  return m_nState == NpcState::Finished || onAlert ? kFinishedBadge : std::string_view{};
}

void LobbyController::LobbyNpcEffectUpdate() {
  // The effect becomes a child of the figure, so the offset is divided by the row's scale. With a
  // gauge at 150 and a scale of 0.5, (50, 120) becomes (100, 240).
  const Vec2 point = (Vec2{0, owner().GetGaugeHeight()} + kBadgeOffset) / owner().row().scale;
  showEffect(badgeEffect(), point, m_strIconEffect, m_pIconEffect);
}

void LobbyController::LobbyNpcLvUpComplete() {
  if (!m_pNpcData) return;
  LevelUpMark mark = LevelUpMark::None;
  // While any level-up job exists, nobody is marked as ready, and the first job's own member is
  // marked once it is complete. Ready marks return when the list is empty.
  if (const NpcUpEvent* job = GlobalGameEventMgr::getInstancePtr()->npcLevelUps.first()) {
    if (job->npc == m_pNpcData->npcId && job->IsComplete()) mark = LevelUpMark::Complete;
  } else if (LobbyNpcManager::getInstancePtr()->NextLevelUpList(m_pNpcData->npcId)) {
    mark = LevelUpMark::Ready;
  }
  LobbyNpcLvUpEffectUpdate(mark);
}

void LobbyController::LobbyNpcLvUpEffectUpdate(LevelUpMark mark) {
  // Indexed by LevelUpMark, so the order must follow that enum.
  constexpr std::array<std::string_view, 3> kEffects{"", "ui_fx_lvup_ready", "ui_fx_lvup_complete"};
  const Vec2 point{0, owner().GetGaugeHeight() / owner().row().scale / 2};
  showEffect(kEffects.at(toIndex(mark)), point, m_strLvUpEffect, m_pLvUpEffect);
}

void LobbyController::showEffect(std::string_view name, Vec2 point, std::string& shown, Weak<Node>& node) {
  // Called after each pass, so an unchanged name must not restart the effect. The point is ignored
  // in that case too.
  if (name == shown) return;
  shown = name;
  if (node) node->removeFromParent();
  node = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(name, &owner(), point);
}

// Name bars

void LobbyController::SetNameBar(int level, std::string_view name, std::string_view info, Color color) {
  const auto bar = GameLobbyNameBarUI::create();
  if (!bar) return;
  attachNameBar(*bar, kNameBarScale);
  // Writes through m_pNameBar, so the bar has to be attached first.
  SetNameBarRe(level, name, info, color);
}

void LobbyController::SetNameBarRe(int level, std::string_view name, std::string_view info, Color color) {
  if (!m_pNameBar) return;
  m_pNameBar->SetLevel(level);
  m_pNameBar->SetInfo(info);
  m_pNameBar->SetNameBar(name, color);
}

void LobbyController::SetNpcNameBar(int level, std::string_view name, std::string_view info, std::string_view icon) {
  const auto bar = GameLobbyNpcNameBarUI::create();
  if (!bar) return;
  bar->SetLevel(level);
  bar->SetInfo(info);
  bar->SetNameBar(name);
  bar->SetIcon(icon);
  // Dividing by the figure's scale cancels it: at a scale of 0.5 the bar gets 1.6 and appears at
  // 0.8, so staff further back have names of the same size.
  attachNameBar(*bar, kNpcNameBarScale / owner().scaleY());
}

void LobbyController::SetNpcUnKnowNameBar(std::string_view info) {
  const auto bar = GameLobbyNpcNameBarUI::create();
  if (!bar) return;
  bar->SetUnKnowInfo(info);
  attachNameBar(*bar, kNpcNameBarScale / owner().scaleY());
}

void LobbyController::SetShowNameBar(bool show) {
  if (m_pNameBar) m_pNameBar->setVisible(show);
}

void LobbyController::attachNameBar(GameLobbyNameBarUI& bar, float scale) {
  if (m_pNameBar) {
    // The animation controller lists the bar separately from the figure's children, so it has to
    // be taken out of both before the pointer moves on to the new bar.
    owner().ani().removeCounterFlipped(m_pNameBar);
    m_pNameBar->removeFromParent();
  }
  m_pNameBar = &bar;
  bar.setScale(scale);
  // In the figure's own units, as with the badge: a gauge at 150 and a scale of 0.5 give (150 +
  // 60) / 0.5 = 420.
  bar.setPosition({0, (owner().GetGaugeHeight() + kNameBarRise) / owner().row().scale});
  // m_pNameBar is a weak pointer, so it is the figure that keeps the bar alive once the caller's
  // handle is gone.
  owner().addChild(&bar);
  owner().ani().addCounterFlipped(&bar);
}
