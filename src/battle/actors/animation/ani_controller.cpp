// The skeleton, its animations, and what hangs on it.
#include "battle/actors/animation/ani_controller.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/actors/status/buff_controller.h"
#include "battle/screens/widgets/game_in_game_dialog.h"
#include "battle/screens/widgets/hp_gauge.h"
#include "common/game_static.h"
#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/skills.h"
#include "engine/core/random.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "fx/spine_cache.h"
#include "player/game_db_mgr.h"
#include "ui/framework/actions/timer_event_to.h"

using engine::Node;

namespace {

constexpr int kTrack = 0;
constexpr int kSkeletonZOrder = 3;
constexpr float kBubbleRise = 60;
constexpr float kWinLeaveTime = 1;
constexpr int kPerMille = 1000;
constexpr float kPercent = 100;

struct StateAnimation {
  const char* key;
  bool loops;
};

/// In the order of `AniState`. An attack takes its animation from the skill.
constexpr std::array<StateAnimation, 8> kStateAnimations{{
    {"char_idle", true},
    {"char_move", true},
    {"char_jump", true},
    {"char_land", true},
    {nullptr, false},
    {"char_damage", false},
    {"char_dead_idle", true},
    {"char_dead", false},
}};

constexpr int kComboLength = 3;
// The six possible orders of three attack slots; GetNextAttack picks one row for each round of
// three.
constexpr std::array<std::array<int, kComboLength>, 6> kComboOrders{
    {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}, {2, 0, 1}}};

bool winsDraw(float chance) {
  // A chance of 0.25 becomes 250 and wins on draws from 0 to 250; a chance of 1 becomes 1000,
  // which no draw exceeds.
  return chance * kPerMille >= static_cast<float>(engine::Random::instance().integer(0, kPerMille));
}

}  // namespace

AniController::~AniController() = default;

void AniController::update(float dt) {
  SetThisHp(false);
  ShaderUpdate(dt);
  updateDialog(dt);
}

void AniController::Clear() {
  // The list is emptied before the nodes are removed. The gauge and the speech bubble register
  // themselves here, so they leave the scene as well.
  for (Node* node : std::exchange(counterFlipped_, {})) {
    if (node) node->removeFromParent();
  }
}

// The skeleton

engine::SkeletonNode* AniController::skeleton() const {
  return skeleton_;
}

void AniController::SetSkeletonAnimation(const DataCharacter& row) {
  SetCreateSpine(row.skeletonPath);
}

void AniController::SetCreateSpine(std::string_view path) {
  if (skeleton_) skeleton_->removeFromParent();
  const auto node = engine::SkeletonNode::create(NSpineCache::getInstancePtr()->getData(path));
  // Stored before the null check: if creation fails, skeleton_ is empty and the other methods take
  // their path without a skeleton.
  skeleton_ = node;
  if (!node) return;

  owner().addChild(node, kSkeletonZOrder);
  node->setCompleteListener([this](const engine::TrackEntry&) { CompleteSpineAnimation(); });
  node->setEventListener([this](const auto& entry, const auto& event) { owner().EventSpineAnimation(entry, event); });
  // A new node knows nothing of the speed and shader in force, so both are applied again after
  // each change of skeleton.
  ReSetTimeScale();
  applyShader(shader_);
  SetThisShader();
}

void AniController::ReCreateSpine(std::string_view path) {
  if (gauge_) gauge_->removeFromParent();
  SetCreateSpine(path);
  AttachHpBar();
  if (!gauge_) return;
  // The new gauge starts without buff icons, so those of the running buffs are put back.
  for (const CharBuff& buff : owner().buffs().running()) gauge_->AddBuff(buff.row());
}

void AniController::EventSpineAnimation(const engine::TrackEntry& /*entry*/, const engine::SkeletonEvent& event) {
  if (event.name.empty()) return;
  std::vector<std::string> names;
  std::vector<std::string> values;
  // Names and values are comma-separated lists: a name "a,b" gives two entries. The values stay
  // empty when the event carries no text.
  StrSplit(event.name, names, ",");
  if (!event.text.empty()) StrSplit(event.text, values, ",");
  owner().ai().AniEvent(names, values);
}

// Animations

bool AniController::SetSpineAnimation(std::string_view name, bool loop) {
  engine::SkeletonNode* node = skeleton_;
  if (!node) return false;
  // A loop that is already playing is not restarted, so a state can be set again without a jump
  // back to the first frame. A one-shot animation does start over.
  if (loop && name == currentAnimation_) {
    const auto playing = node->current(kTrack);
    if (playing && playing->loop) return true;
  }

  node->clearTrack(kTrack);
  // state_ is still the previous state here, because SetState updates it only after the animation
  // has been set. Going from Dead to DeadIdle therefore keeps the fallen pose instead of snapping
  // to the setup pose for a moment.
  if (resetsPose && state_ != AniState::Dead) node->setToSetupPose();
  currentAnimation_ = name;
  return node->setAnimation(kTrack, name, loop);
}

bool AniController::AddSpineAnimation(std::string_view name, bool loop) {
  return skeleton_ && skeleton_->addAnimation(kTrack, name, loop);
}

std::string AniController::nameOfKey(std::string_view key) const {
  return std::string{owner().row().animationPrefix}.append(key);
}

bool AniController::KeySetAnimation(std::string_view key, bool loop) {
  return SetSpineAnimation(nameOfKey(key), loop);
}

bool AniController::KeyAddAnimation(std::string_view key, bool loop) {
  return AddSpineAnimation(nameOfKey(key), loop);
}

bool AniController::hasKeyAnimation(std::string_view key) const {
  return skeleton_ && skeleton_->hasAnimation(nameOfKey(key));
}

void AniController::SetState(AniState state) {
  // The table is indexed by the enum's value, so its order must follow AniState; at throws for a
  // value beyond the eight entries.
  const auto& [key, loops] = kStateAnimations.at(toIndex(state));
  // Attack has no key: only the state is noted, and playAttack supplies the animation.
  if (key) SetSpineAnimation(prefix_ + key, loops);
  state_ = state;
}

bool AniController::playAttack(int slot, int skillId) {
  const auto* skill = gameTables().GetNormalData<DataSkill>(skillId);
  if (!skill) return false;
  // For slots below kFirstSkillSlot the name is a suffix: "2" gives "char_attack2". From there on
  // the skill's name is the whole key.
  KeySetAnimation(slot < kFirstSkillSlot ? "char_attack" + skill->aniName : skill->aniName, false);
  state_ = AniState::Attack;
  return true;
}

bool AniController::isOwnSkill(int slot, int skillId) const {
  const DataSkill* skill = owner().skill(slot);
  // cmp_equal compares by value even if one id is signed and the other unsigned, so -1 cannot
  // match a large unsigned id.
  return skill && std::cmp_equal(skill->id, skillId);
}

void AniController::WinAnimation(bool leave) {
  owner().RemoveBuff();
  owner().ai().active = false;
  SetGhost(true);

  const char* pose = hasKeyAnimation("char_win") ? "char_win" : "char_idle";
  if (hasKeyAnimation("char_win_pre")) {
    KeySetAnimation("char_win_pre", false);
    // Queued behind the one-shot opening on the same track, so the pose begins when that ends.
    KeyAddAnimation(pose, true);
  } else {
    KeySetAnimation(pose, true);
  }

  if (leave) {
    owner().runAction(engine::make<TimerEventTo>(kWinLeaveTime, kWinLeaveTime, nullptr, [this] { WinAniCallback(); }));
  }
}

void AniController::WinAniCallback() {
  // RunEffect needs the skeleton and the owner, so it has to run before the character is removed.
  RunEffect("ui_worldmap_potalfx_up", true);
  CharacterManager::getInstancePtr()->RemoveCharacter(owner().instanceId());
}

int AniController::GetNextAttack() {
  const int step = GetComboModAttack();
  // A new order is drawn only at the start of a round. With row 3, attack counts 3, 4 and 5 give
  // slots 1, 2 and 0. The count does not advance here, so a repeated call within a round gives the
  // same slot.
  if (step == 0) attackOrder_ = engine::Random::instance().integer(0, kComboOrders.size() - 1);
  return kComboOrders[attackOrder_][step];
}

int AniController::GetComboModAttack() const {
  return attackCount_ % kComboLength;
}

// Speed

void AniController::SetTimeScale(float attackSpeed) {
  timeScale_ = attackSpeed;
  ReSetTimeScale();
}

void AniController::SetBuffTimeScale(float factor) {
  buffTimeScale_ = factor;
  ReSetTimeScale();
}

void AniController::SetMatrixTime(float factor) {
  matrixTime_ = factor;
  ReSetTimeScale();
}

void AniController::InitTimeScale() {
  timeScale_ = buffTimeScale_ = matrixTime_ = 1;
  ReSetTimeScale();
}

void AniController::ReSetTimeScale() {
  // The three factors multiply, so each can change without losing the others: 1.5 from attack
  // speed and 0.5 from a buff give 0.75. A factor of 0 freezes the animation.
  if (skeleton_) skeleton_->setTimeScale(timeScale_ * buffTimeScale_ * matrixTime_);
}

float AniController::GetSpineTimeScale() const {
  return skeleton_ ? skeleton_->timeScale() : 0;
}

// Facing

void AniController::MoveArrow(float dx) {
  // A dx of 0 turns the character to the right, so callers that want to keep the facing must not
  // call with 0.
  face(dx >= 0, dx < 0);
}

void AniController::face(bool right, bool mirrored) {
  // A character whose move speed is 0 keeps its facing.
  if (owner().GetAbility(AbilityType::MoveSpeed, true) == 0) return;
  facingRight_ = right;
  // copysign changes only the sign, so the size survives repeated turns: 0.8 becomes -0.8 and then
  // 0.8 again.
  owner().setScaleX(std::copysign(owner().scaleX(), mirrored ? -1.0F : 1.0F));
  for (Node* node : counterFlipped_) {
    if (node) keepUnmirrored(*node);
  }
}

void AniController::keepUnmirrored(Node& node) const {
  // The node takes the owner's sign, and two negative scales cancel: an owner at -0.8 and a gauge
  // at -1 show the gauge the right way round.
  node.setScaleX(std::copysign(node.scaleX(), owner().scaleX()));
}

void AniController::addCounterFlipped(Node* node) {
  keepUnmirrored(*node);
  // Drops entries whose node is null before the list grows.
  removeCounterFlipped(nullptr);
  counterFlipped_.emplace_back(node);
}

void AniController::removeCounterFlipped(const Node* node) {
  std::erase_if(counterFlipped_, [node](const Node* listed) { return listed == node; });
}

// Ghosts

bool AniController::IsGhost() const {
  // Three independent sources: SetGhost(false) does not end ghosthood while the action flag or the
  // global one is set.
  return ghost_ || actionGhost_ || CharacterManager::getInstancePtr()->globalGhost;
}

void AniController::SetGhost(bool on) {
  ghost_ = on;
  if (on) ImAggroClear();
}

void AniController::SetActionGhost(bool on) {
  actionGhost_ = on;
  if (on) ImAggroClear();
}

void AniController::ImAggroClear() {
  for (const Character* player : CharacterManager::getInstancePtr()->players()) {
    // Players stop chasing this character as soon as it turns into a ghost; 0 stands for no
    // target. Turning back does not restore their aim.
    if (player->ai().aggroTarget == owner().instanceId()) player->ai().aggroTarget = 0;
  }
}

// Effects

ReSkeletonAnimation* AniController::RunEffect(std::string_view name, bool onLayer) {
  return skeleton_ ? NEffectMgr::getInstancePtr()->RunEffect(name, skeleton_, &owner(), onLayer) : nullptr;
}

ReSkeletonAnimation* AniController::RunEffectUI(std::string_view name) {
  return skeleton_ ? NEffectMgr::getInstancePtr()->CreateUIEffect(name, skeleton_).get() : nullptr;
}

ReSkeletonAnimation* AniController::runFocusLines() {
  ReSkeletonAnimation* lines = RunEffect("focusline01", true);
  if (lines) lines->setScale(1);
  return lines;
}

// The HP gauge

GamePlayerHPGaugeUI* AniController::hpGauge() const {
  return gauge_;
}

void AniController::attachGauge(GamePlayerHPGaugeUI* gauge, float height) {
  if (!gauge) return;
  gauge->setAttribute(owner().attackData.attribute());
  gauge->setGrade(owner().grade());
  gauge_ = gauge;
  gaugeHeight_ = height;
  lastHp_ = owner().maxHp();  // A new gauge is full.
  gauge->setVisible(true);
  gauge->setPosition({0, height});
  owner().addChild(gauge);
  // Registered so that the gauge is not mirrored with its owner and is removed by Clear.
  addCounterFlipped(gauge);
}

void AniController::SetHpBarShow(bool show) {
  if (gauge_) gauge_->setVisible(show);
}

void AniController::SetThisHp(bool init) {
  const float hp = owner().hp();
  if (init) lastHp_ = hp;
  // An initial call only records the HP, so the next update does not take it for a change.
  if (init || !gauge_) return;

  // Done each frame, even when the HP is unchanged, because the skeleton can hop by itself, as in
  // a jump, and the gauge has to follow.
  liftGauge(0);
  if (hp == lastHp_) return;
  lastHp_ = hp;
  // 150 of 600 HP shows as 25; a maximum of 0 shows as 0 instead of dividing by it.
  gauge_->setPercent(owner().maxHp() == 0 ? 0 : hp / owner().maxHp() * kPercent);
}

void AniController::liftGauge(float lift) {
  if (!gauge_) return;
  const float shown = owner().worldTransform().yAxis.xy().length();
  // Divides by the owner's vertical scale in the world, because the gauge is placed in the owner's
  // own units: a lift of 30 at scale 1.5 becomes 20. A scale of 0 gives no lift.
  const float raise = shown > 0 ? lift / shown : 0;
  gauge_->setPositionY(gaugeHeight_ + (skeleton_ ? skeleton_->position().y : 0) + raise);
}

// The speech bubble

void AniController::CreateDigUI() {
  const auto bubble = CGameUI::CreateUI<GameInGameDialog>(nullptr);
  if (!bubble || !skeleton_) return;
  bubble_ = bubble;
  // Dividing by the character's scale makes up for the scaled parent: 60 plus a gauge height of
  // 140 at scale 0.5 gives 400.
  bubble->setPosition({0, (kBubbleRise + owner().GetGaugeHeight()) / owner().row().scale});
  skeleton_->addChild(bubble);
  addCounterFlipped(bubble);
}

void AniController::ShowNpcDialog(std::string_view text, float seconds, float chance) {
  if (!GameStatic::m_bGame_Dialog || !bubble_) return;
  // A given text brings its own time and chance; without one, both come from the dialog row of
  // this character.
  if (!text.empty()) {
    bubbleTimeLeft_ = seconds;
    // Zero seconds means no countdown: the bubble then stays until another call changes it. The
    // timer is set even when the draw is lost.
    bubbleRuns_ = seconds != 0;
    if (winsDraw(chance)) say(text);
    return;
  }

  const DataDialog* dialog = NGameDbMgr::getInstancePtr()->npcDialogs().find(owner().characterId());
  if (!dialog) return;
  bubbleTimeLeft_ = dialog->showSeconds;
  bubbleRuns_ = dialog->showSeconds != 0;
  if (!winsDraw(dialog->chance) || dialog->lines.empty()) return;
  say(dialog->lines[engine::Random::instance().integer(0, kPerMille) % dialog->lines.size()]);
}

void AniController::say(std::string_view text) {
  if (!bubble_) return;
  bubble_->setDlgText(text);
  bubble_->setVisible(!text.empty());
}

void AniController::updateDialog(float dt) {
  if (!bubbleRuns_) return;
  bubbleTimeLeft_ -= dt;
  if (bubbleTimeLeft_ < 0) hideBubble();
}

void AniController::hideBubble() {
  bubbleRuns_ = false;
  // An empty text makes say hide the bubble; bubbleRuns_ is cleared first so that updateDialog
  // stops counting.
  say({});
}
