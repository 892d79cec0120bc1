// The events that the AI controller also makes by itself. The others are known only by their names in scripts.
#pragma once

#include <optional>
#include <string>

#include "battle/actors/ai/script/game_ai.h"
#include "engine/scene/geometry.h"

class AiEventAttack : public AiEvent {
 public:
  explicit AiEventAttack(std::string name, int slot = 0) : AiEvent{std::move(name)}, slot_{slot} {}

  /// The slot of an event named "Attack", which waits for a target. Nothing for any other event.
  [[nodiscard]] static std::optional<int> slotOf(const AiEvent& event);
  void SetData(const Reply& array) override;
  void Run(Character& character) const override;

 private:
  int slot_;
};

class AiEventMovePos : public AiEvent {
 public:
  /// A script's move is never `free` of the movement box.
  explicit AiEventMovePos(std::string name, engine::Vec2 point = {}, bool free = false)
      : AiEvent{std::move(name)}, point_{point}, free_{free} {}

  void SetData(const Reply& array) override;
  void Run(Character& character) const override;

 private:
  engine::Vec2 point_;
  bool free_;
};

class AiEventNpcDialog : public AiEventNotCmd {
 public:
  using AiEventNotCmd::AiEventNotCmd;

  void SetData(const Reply& array) override;
  void Run(Character& character) const override;

 private:
  std::string text_;
  float seconds_ = 3;
  float chance_ = 1;
};

class AiEventGhostMode : public AiEventNotCmd {
 public:
  explicit AiEventGhostMode(std::string name, bool on = false) : AiEventNotCmd{std::move(name)}, on_{on} {}

  void SetData(const Reply& array) override;
  void Run(Character& character) const override;

 private:
  bool on_;
};

class AiEventWinAni : public AiEventNotCmd {
 public:
  explicit AiEventWinAni(std::string name, bool leave = false) : AiEventNotCmd{std::move(name)}, leave_{leave} {}

  void SetData(const Reply& array) override;
  void Run(Character& character) const override;

 private:
  bool leave_;
};

/// Turns the character before a skill that the player has aimed.
class AiEventCharArrow : public AiEventNotCmd {
 public:
  explicit AiEventCharArrow(bool left) : AiEventNotCmd{"CharArrow"}, left_{left} {}

  void Run(Character& character) const override;

 private:
  bool left_;
};
