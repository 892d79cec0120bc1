#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "registry/ids.h"
#include "registry/world_move.h"
#include "ui/framework/base/game_ui.h"

class CArrowData;

/// A row of the march list: one march of the player, with its kind, figure, tile, target, characters and time.
class GameMoveListCell : public CGameUI {
 public:
  /// One character of the march, as the row found it in the inventory.
  struct Character {
    uint32_t localId = 0;
    int battlePoint = 0;
  };

  /// What a march shows at most.
  static constexpr std::size_t kMaxCharacters = 5;

  /// Fills the row from a march job's record. The record's target name may be rewritten for a field.
  virtual void SetArrowData(CArrowData& /*march*/) {}

  [[nodiscard]] MarchId marchId() const { return marchId_; }
  [[nodiscard]] MarchId parentId() const { return parentId_; }
  [[nodiscard]] eWorld_Move kind() const { return kind_; }
  [[nodiscard]] const std::vector<Character>& characters() const { return characters_; }
  [[nodiscard]] int battlePointSum() const { return battlePointSum_; }
  [[nodiscard]] engine::Vec2 tile() const { return tile_; }

 protected:
  /// Loads the row's layout and binds what both rows have.
  bool CellInit(std::string_view layout);

  void SetMoveChar(const std::vector<CardId>& deck);
  /// Kind, ids, figure, kind name and time, from the leader's march when it is on the map.
  void UpdateMoveArrowData(CArrowData& march);
  void SetMoveIcon(eWorld_Move kind);
  void SetMoveName(eWorld_Move kind);
  void SetProgress(int64_t remaining, int64_t total);
  void SetTargetPos(engine::Vec2 tile);
  void SetTargetName(int level, std::string_view name);
  /// The start tile's fort, or the name unchanged when the tile has none.
  static std::string occupationName(engine::Vec2 tile, std::string_view otherwise);

  virtual void onCardInfo();
  virtual void onGotoMove() {}
  /// Where the row writes the kind's name.
  [[nodiscard]] virtual std::string_view kindNameText() const = 0;

  eWorld_Move kind_ = eWorld_Move::None;
  MarchId marchId_ = 0;
  MarchId parentId_ = 0;
  int totalSeconds_ = 0;
  int64_t arrivalTime_ = 0;

 private:
  std::vector<Character> characters_;
  int battlePointSum_ = 0;
  engine::Vec2 tile_;
};

/// A march on the road: it can be sped up, and an outgoing one recalled.
class GameMoveUnitCell : public GameMoveListCell {
 public:
  bool init() override;
  void SetArrowData(CArrowData& march) override;

 private:
  void onGotoMove() override;
  void onAccel();
  void onReturn();
  [[nodiscard]] std::string_view kindNameText() const override { return "text_start"; }
};

/// An army that stays at a tile: it collects, waits for a muster or holds a fort.
class GameMoveStayCell : public GameMoveListCell {
 public:
  bool init() override;
  void SetArrowData(CArrowData& march) override;

  /// The muster that the player leads with this army, or -1.
  [[nodiscard]] int musterId() const { return musterId_; }

 private:
  void UpdateRssArrowData(CArrowData& march);
  void onGotoMove() override;
  void onReturn();
  void onGatherReturn();
  [[nodiscard]] std::string_view kindNameText() const override { return "text_ing"; }

  int musterId_ = -1;
};

/// Whether a march of this kind and parent stays at a tile, and so gets a stay row.
[[nodiscard]] bool isStayingMarch(eWorld_Move kind, MarchId parent);

/// What "num_collect" counts from: the part of the amount that is still to collect, 0 without a total.
[[nodiscard]] int amountLeftToCollect(int64_t remainingSeconds, int amount, int64_t totalSeconds);
