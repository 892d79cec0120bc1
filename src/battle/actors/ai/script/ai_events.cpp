/*
 * Turns the event arrays of the AI scripts into objects that act on a character. `CreateAiEvent`
 * finds the class by name, builds the object and has `SetData` read the arguments; `Run` applies
 * them later to the character it is given. Many events place an order with the character's
 * controller, while those based on `AiEventNotCmd` are over at once. Characters share event
 * objects through their rules, so `Run` is const and nothing about one character may be stored in
 * an event. A new script event needs both a class and an entry in the table of `CreateAiEvent`.
 */
#include "battle/actors/ai/script/ai_events.h"

#include <cmath>
#include <map>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/ai/script/ai_data_mgr.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "common/game_static.h"
#include "data/reply.h"
#include "engine/core/random.h"

using engine::Vec2;

namespace {

constexpr float kSpawnPointRange = 20;
constexpr float kRunAwayDraw = 100;

/// Reads an event's arguments, which follow its name. A field whose argument is missing keeps its value.
template <class... Fields>
void readArguments(const Reply& array, Fields&... fields) {
  // Index 0 holds the name. The fold runs from left to right, so the order of the fields in the
  // call is the order of the arguments in the script: ["Jump", 200, 0.5] sets the range and the
  // duration and leaves the height at 0.
  int index = 1;
  ((fields = array[index++].valueOr<Fields>(fields)), ...);
}

// Reads both coordinates as integers and, unlike `readArguments`, has no earlier value to fall
// back on.
Vec2 readWholePoint(const Reply& array) {
  return {static_cast<float>(array[1].as<int>()), static_cast<float>(array[2].as<int>())};
}

// Commands

struct AiEventIdle : AiEvent {
  using AiEvent::AiEvent;
  // The order is soft, so it does not cut off a skill, a hit reaction or a knock-down.
  void Run(Character& character) const override { character.ai().CmdIdle(true); }
};

struct AiEventFall : AiEvent {
  using AiEvent::AiEvent;
  void SetData(const Reply& array) override { readArguments(array, duration, height); }
  void Run(Character& character) const override { character.ai().CmdFall(duration, height); }

  float duration = 0;
  float height = 0;
};

struct AiEventJump : AiEvent {
  using AiEvent::AiEvent;
  void SetData(const Reply& array) override { readArguments(array, range, duration, height); }
  // A plain jump is a `JumpAttack` with both flags off and no actions.
  void Run(Character& character) const override { character.ai().CmdJump(range, duration, height, false, false, 0, 0); }

  float range = 0;
  float duration = 0;
  float height = 0;
};

// The three inherited fields come first, so its arguments begin like those of a plain jump.
struct AiEventJumpAttack : AiEventJump {
  using AiEventJump::AiEventJump;
  void SetData(const Reply& array) override {
    readArguments(array, range, duration, height, towardTarget, attack, selfActionId, hitActionId);
  }
  void Run(Character& character) const override {
    character.ai().CmdJump(range, duration, height, towardTarget, attack, selfActionId, hitActionId);
  }

  bool towardTarget = false;
  bool attack = false;
  int selfActionId = 0;
  int hitActionId = 0;
};

struct AiEventJumpPos : AiEvent {
  using AiEvent::AiEvent;
  // Without the fifth argument the point is an offset, not a place on the field.
  void SetData(const Reply& array) override { readArguments(array, point.x, point.y, duration, height, absolute); }
  void Run(Character& character) const override { character.ai().CmdJumpPos(point, duration, height, absolute); }

  Vec2 point;
  float duration = 0;
  float height = 0;
  bool absolute = false;
};

struct AiEventMoveTo : AiEvent {
  using AiEvent::AiEvent;
  void SetData(const Reply& array) override { point = readWholePoint(array); }
  void Run(Character& character) const override { character.ai().CmdMove(point); }

  Vec2 point;
};

struct AiEventMoveBy : AiEventMoveTo {
  using AiEventMoveTo::AiEventMoveTo;
  // The offset counts from where the character stands when the event runs, not when it was queued:
  // (50, 0) run at (100, 20) leads to (150, 20).
  void Run(Character& character) const override { character.ai().CmdMove(character.position() + point); }
};

struct AiEventMoveSpawnPos : AiEvent {
  using AiEvent::AiEvent;
  void Run(Character& character) const override {
    const Vec2 way = character.spawnPoint - character.position();
    // Near enough already. This also keeps a way of zero length from being normalized below.
    if (way.length() <= kSpawnPointRange) return character.ai().CmdIdle(true);
    // A walk ends short of its destination, so this one aims beyond.
    character.ai().CmdMovepos(character.spawnPoint + way.normalized() * kSpawnPointRange, 1, false, 0);
  }
};

struct AiEventCharge : AiEvent {
  using AiEvent::AiEvent;
  void SetData(const Reply& array) override {
    readArguments(array, distance, speed, homing, startActionId, hitActionId);
  }
  void Run(Character& character) const override {
    character.ai().CmdCharge(distance, speed, homing, startActionId, hitActionId);
  }

  float distance = 0;
  float speed = 0;
  bool homing = false;
  int startActionId = 0;
  int hitActionId = 0;
};

struct AiEventComps : AiEvent {
  using AiEvent::AiEvent;
  void SetData(const Reply& array) override { readArguments(array, animation, time, loop, ghost); }
  // The last argument is false, so the animation is not followed by a stand order.
  void Run(Character& character) const override { character.ai().CmdCompulsion(animation, time, loop, ghost, false); }

  std::string animation;
  float time = 0;
  bool loop = true;
  bool ghost = false;
};

struct AiEventCompsEx : AiEventComps {
  using AiEventComps::AiEventComps;
  // The group sits between the animation and the time, so the later arguments are one place
  // further on than in `Compulsion`.
  void SetData(const Reply& array) override { readArguments(array, animation, group, time, loop, ghost); }
  void Run(Character& character) const override {
    // Both sides are searched because the group is relative to the caller, who may belong to
    // either.
    for (const FighterSide side : {FighterSide::Player, FighterSide::Enemy}) {
      for (Character* other : CharacterManager::getInstancePtr()->team(side)) {
        // The qualified call runs the plain compulsion on the other character, with this event's
        // own animation and times.
        if (isInGroup(*other, character) && !other->NotSearch() && !other->ai().isVip()) AiEventComps::Run(*other);
      }
    }
  }

  // The names must be spelled in scripts exactly as here. "Team" includes the caller, "Other"
  // takes in both sides without the caller, and an unknown group matches nobody.
  [[nodiscard]] bool isInGroup(const Character& other, const Character& caller) const {
    if (group == "Ememy") return other.GetType() != caller.GetType();
    if (group == "Team") return other.GetType() == caller.GetType();
    return group == "Other" && &other != &caller;
  }

  std::string group;
};

struct AiEventRunAround : AiEvent {
  using AiEvent::AiEvent;
  void SetData(const Reply& array) override { readArguments(array, distance, degrees, turnLeft, damageMove); }
  void Run(Character& character) const override { character.ai().RunAround(distance, degrees, turnLeft, damageMove); }

  float distance = 0;
  float degrees = 0;
  bool turnLeft = false;
  // On by default, which makes the walk a `CmdMoveposDmg` that is refused while a skill runs.
  bool damageMove = true;
};

struct AiEventRunAway : AiEvent {
  using AiEvent::AiEvent;
  void SetData(const Reply& array) override { readArguments(array, distance, speed); }
  void Run(Character& character) const override {
    engine::Random& random = engine::Random::instance();
    // Neither draw is negative, so the way first points towards positive x and y. With a distance
    // of 300, draws of 30 and 40 give (180, 240).
    Vec2 way = Vec2{random.real(0, kRunAwayDraw), random.real(0, kRunAwayDraw)}.normalized() * distance;
    // When the move target lies at a greater x, the whole way is reversed, here to (-180, -240),
    // so that x leads away from it.
    if (character.moveTarget.x > character.position().x) way = -way;
    character.ai().CmdMoveposDmg(GameStatic::MoveRePoint(character.position() + way), speed);
  }

  float distance = 0;
  float speed = 0;
};

// Events that are over at once

struct AiEventRunAction : AiEventNotCmd {
  using AiEventNotCmd::AiEventNotCmd;
  void SetData(const Reply& array) override { readArguments(array, actionId); }
  void Run(Character& character) const override {
    bool critical = false;
    // Must come before `AddActionEvent`, since `critical` is passed in here and handed on there.
    // The damage then loses its fraction: 12.9 counts as 12.
    const float damage = character.GetDemage(critical, kNoAttackSlot);
    character.AddActionEvent(actionId, std::trunc(damage), &character.attackData, critical);
  }

  int actionId = 0;
};

struct AiEventHpTypeSet : AiEventNotCmd {
  using AiEventNotCmd::AiEventNotCmd;
  void Run(Character& character) const override { character.ai().HpTypeSet(); }
};

struct AiEventChangeAI : AiEventNotCmd {
  using AiEventNotCmd::AiEventNotCmd;
  void SetData(const Reply& array) override { readArguments(array, key); }
  void Run(Character& character) const override { character.ai().SetAiChange(key); }

  std::string key;
};

struct AiEventChangeSpine : AiEventNotCmd {
  using AiEventNotCmd::AiEventNotCmd;
  void SetData(const Reply& array) override { readArguments(array, skeleton); }
  void Run(Character& character) const override { character.ani().ReCreateSpine(skeleton); }

  std::string skeleton;
};

struct AiEventAiStop : AiEventNotCmd {
  using AiEventNotCmd::AiEventNotCmd;
  // Not final: `AiStart` sets the flag again when the character leaves a knock-down or when
  // nothing is pending.
  void Run(Character& character) const override { character.ai().active = false; }
};

struct AiEventLookLength : AiEventNotCmd {
  using AiEventNotCmd::AiEventNotCmd;
  void SetData(const Reply& array) override { readArguments(array, range); }
  void Run(Character& character) const override { character.ai().sightRange = range; }

  float range = 0;
};

struct AiEventAccDmg : AiEventNotCmd {
  using AiEventNotCmd::AiEventNotCmd;
  void Run(Character& character) const override { character.ai().ShowAccDmg(); }
};

// Reads its arguments by index, because `readArguments` would start at the first. ["Zoom", 0, 0,
// 1.5] means 1.5 seconds with the freeze on.
struct AiEventZoom : AiEventNotCmd {
  using AiEventNotCmd::AiEventNotCmd;
  void SetData(const Reply& array) override {
    // The camera has no use for the first two numbers.
    seconds = array[3].as<float>();
    freeze = array[4].valueOr(true);
  }
  void Run(Character& character) const override { character.ActionZoom(seconds, freeze); }

  float seconds = 0;
  bool freeze = true;
};

// Gives the table below one plain function per event class. `SetData` runs before the event is
// returned, so nobody sees it without its arguments.
template <class Event>
AiEventPtr AiEventCreate(const std::string& name, const Reply& array) {
  auto event = std::make_shared<Event>(name);
  event->SetData(array);
  return event;
}

}  // namespace

// The table is built at the first call, and its keys are literals, so the views stay valid. Names
// are matched with their case: "Moveto" is found, "MoveTo" is not. `AiEventCharArrow` has no
// entry, as it is made in code by `AddMoveFire`.
AiEventPtr NAiDataMgr::CreateAiEvent(const std::string& name, const Reply& array) {
  static const std::map<std::string_view, AiEventPtr (*)(const std::string&, const Reply&)> kFactories{
      {"Idle", AiEventCreate<AiEventIdle>},
      {"Fall", AiEventCreate<AiEventFall>},
      {"Jump", AiEventCreate<AiEventJump>},
      {"JumpAttack", AiEventCreate<AiEventJumpAttack>},
      {"JumpPos", AiEventCreate<AiEventJumpPos>},
      {"Moveto", AiEventCreate<AiEventMoveTo>},
      {"Moveby", AiEventCreate<AiEventMoveBy>},
      {"Movepos", AiEventCreate<AiEventMovePos>},
      {"MoveSpawnPos", AiEventCreate<AiEventMoveSpawnPos>},
      {"Charge", AiEventCreate<AiEventCharge>},
      {"Compulsion", AiEventCreate<AiEventComps>},
      {"CompulsionEx", AiEventCreate<AiEventCompsEx>},
      {"Attack", AiEventCreate<AiEventAttack>},
      {"Action", AiEventCreate<AiEventRunAction>},
      {"RunAround", AiEventCreate<AiEventRunAround>},
      {"RunAway", AiEventCreate<AiEventRunAway>},
      {"NpcDialog", AiEventCreate<AiEventNpcDialog>},
      {"HpTypeSet", AiEventCreate<AiEventHpTypeSet>},
      {"GhostMode", AiEventCreate<AiEventGhostMode>},
      {"ChangeAi", AiEventCreate<AiEventChangeAI>},
      {"ChangeSpine", AiEventCreate<AiEventChangeSpine>},
      {"WinAni", AiEventCreate<AiEventWinAni>},
      {"AiStop", AiEventCreate<AiEventAiStop>},
      {"LookLength", AiEventCreate<AiEventLookLength>},
      {"ShowAccDmg", AiEventCreate<AiEventAccDmg>},
      {"Zoom", AiEventCreate<AiEventZoom>},
  };
  const auto factory = kFactories.find(name);
  return factory == kFactories.end() ? nullptr : factory->second(name, array);
}

// Both the class and the name must fit, so an `AiEventAttack` built under another name gives no
// slot.
std::optional<int> AiEventAttack::slotOf(const AiEvent& event) {
  const auto* attack = dynamic_cast<const AiEventAttack*>(&event);
  if (!attack || attack->name() != "Attack") return std::nullopt;
  return attack->slot_;
}

void AiEventAttack::SetData(const Reply& array) {
  readArguments(array, slot_);
}

void AiEventAttack::Run(Character& character) const {
  // The id is looked up when the event runs, so an empty slot simply gives no order.
  character.ai().CmdAttack(slot_);
}

void AiEventMovePos::SetData(const Reply& array) {
  // `free_` is not read from the script and keeps what the constructor gave it; `AddMoveFire`
  // passes true there.
  point_ = readWholePoint(array);
}

void AiEventMovePos::Run(Character& character) const {
  // Walks at the normal pace and does not wait on arrival.
  character.ai().CmdMovepos(point_, 1, free_, 0);
}

void AiEventNpcDialog::SetData(const Reply& array) {
  readArguments(array, text_, seconds_, chance_);
}

void AiEventNpcDialog::Run(Character& character) const {
  character.ShowNpcDialog(text_, seconds_, chance_);
}

void AiEventGhostMode::SetData(const Reply& array) {
  readArguments(array, on_);
}

void AiEventGhostMode::Run(Character& character) const {
  character.ani().SetActionGhost(on_);
}

void AiEventWinAni::SetData(const Reply& array) {
  readArguments(array, leave_);
}

void AiEventWinAni::Run(Character& character) const {
  character.ani().WinAnimation(leave_);
}

// `AddMoveFire` queues this between the walk and the rule's own events, so the character has
// turned before they run. The attack target is dropped along with the turn.
void AiEventCharArrow::Run(Character& character) const {
  character.ai().attackTarget = {};
  character.ani().MoveArrow(left_ ? -1 : 1);
}
