/*
 * Takes a character from its creation to its removal and passes orders on to its components.
 * createWithData builds the AI, animation, buff and shield components; once the numbers are set,
 * Start prepares the skills and the skeleton and starts the components. Each update then settles
 * the waiting hits, steps the components and runs the queued events, in that order. Moves go to
 * the animation component, while manual control and waiting skills go to the AI. Leaving the scene
 * also takes the character out of the manager.
 */
#include "battle/actors/fighter/character.h"

#include <algorithm>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/animation/hero_ani_controller.h"
#include "battle/actors/animation/npc_ani_controller.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/actors/status/buff_controller.h"
#include "battle/actors/status/shield_controller.h"
#include "battle/flow/events/game_event.h"
#include "battle/flow/game_mode.h"
#include "battle/screens/layers/game_layer.h"
#include "common/game_static.h"
#include "engine/render/draw_node.h"
#include "engine/skeleton/skeleton_node.h"
#include "fx/re_skeleton_animation.h"
#include "lobby/school/lobby_controller.h"

using namespace engine;

namespace {

/// Where the chest is, as a share of the height.
constexpr float kChestHeight = 0.7F;

constexpr int kDebugRectZOrder = 200000;
constexpr Color kReachColor{255, 255, 0};
constexpr Color kBodyColor{255, 127, 0};

/// Takes touches on the body and on all that the figure's skeleton draws in its present pose.
class DrawnTouchArea : public Widget {
 public:
  using Widget::Widget;

  // The skeleton may be flipped, turned or scaled against this widget, so all four corners are
  // converted and the box around them is joined with the body. Corners between x -30 and x 50 give
  // a box 80 wide. With no skeleton or nothing drawn, the body alone counts.
  [[nodiscard]] Rect touchArea() const override {
    const Rect body = Widget::touchArea();
    const auto* figure = dynamic_cast<const Character*>(parent());
    const SkeletonNode* skeleton = figure ? figure->ani().skeleton() : nullptr;
    if (!skeleton) return body;
    const Rect drawn = skeleton->drawnBox();
    if (drawn.empty()) return body;
    Vec2 low = toLocal(skeleton->toWorld(drawn.origin()));
    Vec2 high = low;
    for (const Vec2 corner :
         {Vec2{drawn.maxX(), drawn.y}, Vec2{drawn.x, drawn.maxY()}, Vec2{drawn.maxX(), drawn.maxY()}}) {
      const Vec2 point = toLocal(skeleton->toWorld(corner));
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return body.united({low.x, low.y, high.x - low.x, high.y - low.y});
  }
};

}  // namespace

Ref<Character> Character::createWithData(GameMode* mode, const DataCharacter& row) {
  if (row.side != DataCharacter::Side::Hero && row.side != DataCharacter::Side::Npc) return nullptr;
  auto character = make<Character>(mode, row);
  character->SetData();
  return character;
}

Character::Character(GameMode* mode, const DataCharacter& row) : CharData{row}, mode_{mode} {}

// The components go first, while the other members still exist; left to the members' own
// destruction, the skills and queued events would already be gone.
Character::~Character() {
  Destroy();
}

template <class Component>
Component* Character::addComponent() {
  auto component = std::make_unique<Component>(*this);
  Component* const added = component.get();
  components_.push_back(std::move(component));
  return added;
}

void Character::SetData() {
  // The order of adding is also the order of Init, Start and update, so the AI is stepped before
  // the animation within a frame.
  ai_ = addComponent<AiController>();
  ai_->active = true;
  if (row().side == DataCharacter::Side::Hero) {
    ani_ = addComponent<HeroAniController>();
  } else {
    ani_ = addComponent<NpcAniController>();
  }
  buffs_ = addComponent<BuffController>();
  shields_ = addComponent<ShieldController>();
  for (const auto& component : components_) component->Init();
}

// SetData has already made its round of Init, so this component gets its own here. Call it before
// Start, so that it is started with the others, and not from a component's update, since growing
// the list can invalidate the loop that walks it.
void Character::CreateLobbyController() {
  lobby_ = addComponent<LobbyController>();
  lobby_->Init();
}

void Character::Start() {
  ControllerSetting();
  setScale(row().scale);
  for (const auto& component : components_) component->Start();
}

void Character::ControllerSetting() {
  SetGameAction();
  SetAnimationGrade();
  ai_->sightRange = static_cast<float>(row().sightRange);
}

void Character::Clear() {
  // A character that has a parent is erased by teardown here and then once more below, so erasing
  // an id that is already gone has to do no harm.
  removeFromParent();
  // One that has no parent is not torn down until it is freed.
  CharacterManager::getInstancePtr()->EraseContainer(instanceId());
}

void Character::teardown() {
  CharacterManager::getInstancePtr()->EraseContainer(instanceId());
}

void Character::Destroy() {
  // Last first, since the later components lean on the earlier ones.
  while (!components_.empty()) components_.pop_back();
}

GameMode* Character::gameMode() const {
  return mode_;
}

// The frame

void Character::update(float dt) {
  CharDataUpdate();
  // A hit that a component or an event adds from here on waits for the next update.
  ControllerUpdate(dt);
  UpdataGameEvent();
}

bool Character::CharDataUpdate() {
  DeadCheck();
  return true;
}

void Character::ControllerUpdate(float dt) {
  // A matrix time of 0 freezes the components only; update still settles hits and runs events.
  if (ani_->matrixTime() == 0) return;
  for (const auto& component : components_) {
    // A component may remove the character during its step; the remaining ones are then skipped.
    if (isTornDown()) return;
    component->update(dt);
  }
}

void Character::visit(DrawList& list, const Transform& parentToWorld) {
  if (GameStatic::IsScreenIn(position(), visitMargin)) Node::visit(list, parentToWorld);
}

void Character::setOpacity(uint8_t opacity) {
  // The base version is not called, so the node's own value stays unchanged.
  for (Node* child : children()) child->setOpacity(opacity);
}

void Character::DebugRect() {
  if (debugRect_ || !mode_ || !mode_->GetLayer()) return;
  // The rectangle is a child and is drawn at the character's scale, so sizes are divided by it: a
  // reach of 200 at scale 0.5 becomes 400 here and shows as 200.
  const float halfWidth = (isPlayerSide() ? GetAttackLength() : GetBodyDis()) / row().scale;
  const auto rect = make<DrawNode>();
  rect->drawRect({-halfWidth, GetAttackYDis() / row().scale}, {halfWidth, 0},
                 isPlayerSide() ? kReachColor : kBodyColor);
  rect->setPosition(position());
  addChild(rect, kDebugRectZOrder);
  debugRect_ = rect;
}

// Look and control

void Character::SetAnimationGrade() {
  ani_->SetSkeletonAnimation(row());
  ani_->SetCharacterAnimation(row().animationPrefix);
}

void Character::SetAniState(AniState state) {
  ani_->SetState(state);
}

void Character::EventSpineAnimation(const TrackEntry& entry, const SkeletonEvent& event) {
  ani_->EventSpineAnimation(entry, event);
}

void Character::MoveArrow(Vec2 point) {
  moveTarget = point;
  ani_->MoveArrow(point.x - position().x);
}

void Character::ShowNpcDialog(std::string_view text, float seconds, float chance) {
  // Both tests matter: a charmed NPC fights for the player and stays silent, and so does a hero
  // that is forced to the enemy side.
  if (!isPlayerSide() && row().side == DataCharacter::Side::Npc) ani_->ShowNpcDialog(text, seconds, chance);
}

bool Character::isAwakened() const {
  return ani_->isAwakened();
}

Widget* Character::TouchInit(bool on, Widget::TouchCallback callback, TouchReach reach) {
  if (!on) {
    // The weak reference reads null once the widget is torn down, so a later call can build a new
    // one.
    if (touchWidget_) touchWidget_->removeFromParent();
    return nullptr;
  }
  // An existing widget also keeps its reach, so switching between Body and Drawn means removing it
  // first.
  if (!touchWidget_) {
    const Size body{GetBody(), GetHeight()};
    touchWidget_ = reach == TouchReach::Drawn ? add<DrawnTouchArea>(body) : add<Widget>(body);
    touchWidget_->setPosition({0, GetHeight() * kChestHeight});
    touchWidget_->setTouchEnabled(true);
    touchWidget_->setTouchCallback(std::move(callback));
  }
  return touchWidget_;
}

void Character::SetManual(bool manual) {
  ai_->SetManual(manual);
}

bool Character::IsTouchOnMoveReady() const {
  return ai_->IsTouchOnMoveReady();
}

bool Character::IsTouchOnReady(int slot) {
  return ai_->IsTouchOnReady(slot);
}

void Character::OnWaitSkillFire(int slot) {
  ai_->OnWaitSkillFire(slot);
}

void Character::UndoWaitSkillFire() {
  ai_->UndoWaitSkillFire();
}

// Orders

void Character::ActionNuckBack(float distance) {
  ani_->ActionNuckBack(hitPoint, distance);
}

void Character::ActionNuckDown(Vec2 point, float downTime, float flightTime, float distance, float height) {
  if (!IsShieldBrackCheck(ShieldKind::Unshakable)) ani_->ActionNuckDown(point, downTime, flightTime, distance, height);
}

void Character::ActionMove(float duration, Vec2 offset) {
  ani_->ActionMove(duration, offset);
}

void Character::ActionMoveOut(float duration) {
  ani_->ActionMoveOut(duration);
}

void Character::ActionMoveIn(float duration) {
  ani_->ActionMoveIn(duration);
}

void Character::ActionMoveTarget(float duration, float distance) {
  ani_->ActionMoveTarget(duration, distance);
}

void Character::ActionMovePos(Vec2 point, float duration, float amount, int mode) {
  ani_->ActionMovePos(point, duration, amount, mode);
}

void Character::ActionMoveTurn(Vec2 point, float duration, float factor, float heightFactor) {
  ani_->ActionMoveTurn(point, duration, factor, heightFactor);
}

void Character::ActionJump(float distance, float duration, float height) {
  ai_->CmdJump(distance, duration, height, false, false, 0, 0);
}

void Character::ActionCharEffect(std::string_view name, bool onLayer, float scaleX, float scaleY) {
  Node* effect = ani_->RunEffect(name, onLayer);
  if (!effect) return;
  if (scaleX != 0) effect->setScaleX(scaleX);
  if (scaleY != 0) effect->setScaleY(scaleY);
}

void Character::ActionZoom() {
  if (!mode_) return;
  // At position (100, 50) and with a height of 200, the point is (100, 190).
  mode_->ZoomLayer(position() + Vec2{0, GetHeight() * kChestHeight});
}

void Character::ActionZoom(float zoomTime, bool freeze) {
  // The cast gives null for a missing mode, a missing layer or another kind of layer, and the
  // order then does nothing.
  auto* stage = dynamic_cast<GameLayer*>(mode_ ? mode_->GetLayer() : nullptr);
  if (stage) stage->holdZoom(zoomTime, freeze);
}
