// The player's commands, and the orders that go to whole teams.

#include <algorithm>
#include <ranges>
#include <utility>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "common/game_static.h"

using engine::Vec2;

namespace {

constexpr float kNormalPace = 1;
/// How long a player stays where it was sent.
constexpr float kMoveWait = 1.5F;
constexpr float kGatherRadius = 70;

/// Whether it takes the orders given to its team.
bool followsOrders(const Character& character) {
  // A VIP is left out because it is escorted, not commanded. Someone who cannot be targeted is
  // left out as well, by the same test that the queries use.
  return !character.NotSearch() && !character.ai().isVip();
}

}  // namespace

void CharacterManager::RunGameEvent(PlayerCommand command, simple::mem_ostream payload) {
  // A copy, since a filter may take itself away.
  if (const auto allows = commandFilter; allows && !allows(command)) return;
  // Nothing is carried out here. The command waits until `UpdateGameEvent` drains the queue, in
  // the order of queuing.
  commands_.push_back({command, std::move(payload)});
}

void CharacterManager::UpdateGameEvent() {
  // The queue is looked at afresh each time round, so a command that a handler queues still runs
  // in this same drain.
  while (!commands_.empty()) {
    const PlayerCommand command = commands_.front().command;
    // The payload is moved out and the entry popped before the handler runs, so a handler may
    // change the queue without pulling the data from under itself.
    simple::mem_istream payload{std::move(commands_.front().payload)};
    commands_.pop_front();
    runCommand(command, payload);
  }
}

void CharacterManager::runCommand(PlayerCommand command, simple::mem_istream& payload) {
  // The handler's parameter types decide what is read: `PlayerOnMoveSkill` takes an id, an int, a
  // point and a bool, and exactly these are read in that order. Changing a handler's signature
  // therefore changes its payload, and whoever queues the command must write the same types in the
  // same order.
  const auto run = [&]<class... Values>(void (CharacterManager::*handler)(Values...)) {
    // Braces read the values in order.
    std::apply(handler, std::tuple{this, payload.read<Values>()...});
  };
  switch (command) {
    case PlayerCommand::Move: return run(&CharacterManager::PlayerOnMove);
    case PlayerCommand::Target: return run(&CharacterManager::PlayerOnTarget);
    case PlayerCommand::Skill: return run(&CharacterManager::PlayerOnSkill);
    case PlayerCommand::MoveSkill: return run(&CharacterManager::PlayerOnMoveSkill);
    case PlayerCommand::Gather: return run(&CharacterManager::PlayerOnGather);
    case PlayerCommand::AllAggro: return run(&CharacterManager::PlayerAllAggro);
    case PlayerCommand::MainAttack: return run(&CharacterManager::ManualAttack);
    case PlayerCommand::MainSkill: return run(&CharacterManager::ManualSkill);
  }
}

Character* CharacterManager::searchablePlayer(InstanceId id) const {
  Character* player = GetPlayer(id);
  return player && !player->NotSearch() ? player : nullptr;
}

void CharacterManager::PlayerOnMove(InstanceId id, Vec2 point) {
  if (Character* player = searchablePlayer(id)) player->ai().CmdMovepos(point, kNormalPace, true, kMoveWait);
}

void CharacterManager::PlayerOnTarget(InstanceId id, InstanceId target) {
  // Only the id is stored, without looking for a character that has it.
  if (Character* player = GetPlayer(id)) player->ai().aggroTarget = target;
}

void CharacterManager::PlayerOnSkill(InstanceId id, int skill) {
  if (Character* player = GetPlayer(id)) player->ai().ManualSkill(skill, true);
}

void CharacterManager::PlayerOnMoveSkill(InstanceId id, int skill, Vec2 point, bool facingLeft) {
  if (Character* player = searchablePlayer(id)) player->ai().MoveManualSkill(skill, point, facingLeft);
}

void CharacterManager::PlayerOnGather(Vec2 point) {
  // The main player is left out: it stays while the others come.
  MovePlayers(players_, point, true, false);
}

void CharacterManager::PlayerAllAggro(InstanceId target) {
  // An id without a character leaves everyone's present target alone.
  if (!GetCharacter(target)) return;
  for (Character* player : players_) {
    if (followsOrders(*player)) player->ai().aggroTarget = target;
  }
}

// The main player

void CharacterManager::ManualAttack(bool held) {
  Character* player = GetPlayer(mainPlayerId);
  // `manualPlay` gates the held attack only; `ManualSkill` and `ManualMove` work without it.
  if (player && manualPlay) player->ai().ManualAttack(held);
}

void CharacterManager::ManualSkill(int skill) {
  PlayerOnSkill(mainPlayerId, skill);
}

void CharacterManager::ManualMove(Vec2 direction) {
  if (Character* player = searchablePlayer(mainPlayerId)) player->ai().ManualMove(direction);
}

// Teams

void CharacterManager::ManualGethering() {
  // This bypasses both the queue and `commandFilter`, whereas `MoveGethering` goes through them.
  // Without a main player nothing happens.
  if (const Character* leader = GetPlayer(mainPlayerId)) PlayerOnGather(leader->position());
}

void CharacterManager::MoveGethering(Vec2 point) {
  RunGameEvent(PlayerCommand::Gather, simple::mem_ostream::of(point));
}

void CharacterManager::MovePlayers(const CharacterList& characters, Vec2 point, bool spread, bool withMain) const {
  for (Character* character : characters) {
    if (!followsOrders(*character) || (!withMain && character->instanceId() == mainPlayerId)) continue;
    Vec2 goal = point;
    // Without `spread` the point is an offset: someone at (100, 20) given (30, 0) heads for (130,
    // 20). With it, the first of the list gets the exact point and the rest a spot that `RePoint`
    // picks from it. If the first was skipped above, nobody gets the exact point.
    if (!spread) {
      goal += character->position();
    } else if (character != characters.front()) {
      goal = GameStatic::RePoint(point, kGatherRadius);
    }
    // The 0 stands where `AttackPlayers` passes a target's id: this is a walk to a place, not to
    // somebody.
    character->ai().SetMovepos(GameStatic::MoveRePoint(goal), 0);
  }
}

void CharacterManager::IdlePlayers(const CharacterList& characters) {
  for (Character* character : characters) {
    if (!character->NotSearch()) character->ai().CmdIdle(false);
  }
}

void CharacterManager::AttackPlayers(InstanceId target) {
  // This goes by the side that they were made for, not by `players_`, so a charm does not change
  // who gets the order.
  for (Character* player : std::views::values(playerMap_)) {
    if (!player->NotSearch()) player->ai().SetMovepos({}, target);
  }
}

bool CharacterManager::AllplayerAggroTarget(InstanceId target) {
  if (!GetCharacter(target)) return false;
  // With a filter set, the order must go through the queue so that the filter can refuse it;
  // otherwise it takes effect at once. True says only that the target exists, not that the order
  // was let through.
  if (commandFilter) {
    RunGameEvent(PlayerCommand::AllAggro, simple::mem_ostream::of(target));
  } else {
    PlayerAllAggro(target);
  }
  return true;
}

void CharacterManager::OnCmdTypeAttack(uint32_t characterId, int slot) {
  for (const CharacterList* side : {&players_, &enemies_}) {
    for (Character* fighter : *side) {
      if (fighter->characterId() == characterId && !fighter->NotSearch()) fighter->ai().CmdAttack(slot);
    }
  }
}

bool CharacterManager::IsNextChar(const Character& character) const {
  return std::ranges::any_of(players_, [&character](const Character* other) {
    return other != &character && other->ai().IsNextAi() && followsOrders(*other);
  });
}

void CharacterManager::PcCoolLate(const Character& character, const CharacterList& characters) {
  for (Character* other : characters) {
    // Nobody else is spared here: the list is taken as it is, without asking who can be targeted.
    if (other != &character) other->ai().PcCoolTimeLate();
  }
}
