#pragma once

#include <string>
#include <vector>

#include "battle/flow/events/game_event.h"
#include "data/records/affect.h"
#include "registry/ids.h"

// The events that put fighters on the field and change the scene. Each hands itself to a hook of the mode.

/// As a character id, it makes "spawn_soldier" and "spawn_arena_hero" do nothing.
inline constexpr int kNoCharacter = -1;

/// ["spawn_hero", x, y, character, grade, AI key?]
struct EventSpawnHero final : EventKind<EventSpawnHero> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  engine::Vec2 position;
  int characterId = 0;
  int grade = 0;
  std::string aiKey;
};

/// ["spawn_hero_lv", x, y, character, grade, level, attribute]
struct EventSpawnHeroLevel final : EventKind<EventSpawnHeroLevel> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  engine::Vec2 position;
  int characterId = 0;
  int grade = 0;
  int level = 0;
  Attribute attribute{};
};

/// ["spawn_arena_hero", x, y, player's side, arena slot, character]
struct EventSpawnArenaHero final : EventKind<EventSpawnArenaHero> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  engine::Vec2 position;
  bool playerSide = false;
  int arenaSlot = 0;
  int characterId = 0;

  // The arena fills these, and the character, from its decks.
  CardId cardId{};
  int grade = 1;
  int level = 1;
  int step = 0;
  Attribute attribute{};
  DataAffect affect;
};

/// ["spawn_soldier", x, y, player's side, character, scale?]
struct EventSpawnSoldier final : EventKind<EventSpawnSoldier> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  engine::Vec2 position;
  bool playerSide = false;
  int characterId = 0;
  float scale = 0.65f;
};

/// ["spawn_vip", x, y, character, grade, ghost, AI key?]
struct EventSpawnVip final : EventKind<EventSpawnVip> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  engine::Vec2 position;
  int characterId = 0;
  int grade = 0;
  bool ghost = false;
  std::string aiKey;
};

/// ["spawn_npc", character, attribute, grade, x, y, target x, target y, entrance?, AI key?, boss grade?]
struct EventSpawnNpc : EventKind<EventSpawnNpc> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;
  void Cache() override;

  int characterId = 0;
  Attribute attribute{};
  int grade = 0;
  engine::Vec2 position;    ///< Where it enters the field.
  engine::Vec2 target;      ///< Where it walks to.
  std::string entranceKey;  ///< See `AiController::SpawnAi`.
  std::string aiKey;
  int bossGrade = 0;
};

/// ["spawn_npc_lv", character, attribute, grade, level, x, y, target x, target y, entrance?, AI key?, boss grade?]
struct EventSpawnNpcLv final : EventKind<EventSpawnNpcLv, EventSpawnNpc> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  int level = 1;
};

/// ["spawn_npc_group", group, character, attribute, grade, level, x, y, target x, target y, entrance?, AI key?]
struct EventSpawnNpcGroup final : EventKind<EventSpawnNpcGroup> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;
  void Cache() override;

  int groupId = 0;
  int characterId = 0;
  Attribute attribute{};
  int grade = 0;
  int level = 0;
  engine::Vec2 offset;  ///< Added to each point of the group. An owner's position takes its place.
  engine::Vec2 targetOffset;
  std::string entranceKey;
  std::string aiKey;
};

/// ["spawn_item", a, b, c, d]: accepted in scripts, but no battle has items.
struct EventSpawnItem final : EventKind<EventSpawnItem> {
  void Run(GameMode* /*mode*/) override {}
};

/// ["FadeOut"]
struct EventFadeOut final : EventKind<EventFadeOut> {
  void Run(GameMode* mode) override;
};

/// ["ChangeMap", background]
struct EventChangeMap final : EventKind<EventChangeMap> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  std::string mapName;
};

/// ["arena_hero_ai_on", arena slot]: sends the fighters of that slot in.
struct EventArenaAion final : EventKind<EventArenaAion> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  int arenaSlot = 0;
};

/// ["RePosition", [x, y]...]: places the players.
struct EventPlayerPosition final : EventKind<EventPlayerPosition> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  std::vector<engine::Vec2> points;
};

/// ["text", message]
struct EventText final : EventKind<EventText> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  std::string text;
};
