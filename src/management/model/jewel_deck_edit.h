#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "data/records/affect.h"
#include "registry/result_code.h"

class JewelManager;

/// The jewel deck as the player edits it before saving: six slots, slot i for jewels of type i, 0 for an empty one.
class JewelDeckEdit {
 public:
  static constexpr int kSlotCount = 6;
  using Slots = std::array<uint32_t, kSlotCount>;

  explicit JewelDeckEdit(const JewelManager& jewels) : jewels_(jewels) {}

  /// Takes the saved deck, as the edit and as what it is compared with. Missing slots are empty.
  void load(std::span<const uint32_t> saved);
  /// Puts the saved deck back into the edit.
  void revert() { edited_ = saved_; }

  [[nodiscard]] const Slots& slots() const { return edited_; }
  [[nodiscard]] const Slots& saved() const { return saved_; }
  [[nodiscard]] uint32_t at(int slot) const { return holds(slot) ? edited_[slot] : 0; }
  /// A slot outside the deck is left alone.
  void set(int slot, uint32_t jewel);
  void clear() { edited_ = {}; }
  [[nodiscard]] bool changed() const { return edited_ != saved_; }
  [[nodiscard]] static bool holds(int slot) { return slot >= 0 && slot < kSlotCount; }

  /// How many edited slots hold the jewel.
  [[nodiscard]] int inUse(uint32_t jewel) const;
  /// Whether one more of the jewel can be placed: `NotFoundJewel` when none is free, `NotEnoughLV` when the player is
  /// below its level, `Ok` otherwise.
  [[nodiscard]] ResultCode equipCheck(uint32_t jewel, int playerLevel) const;
  /// Fills each empty slot with the highest jewel of its type that the player holds and may wear.
  void autoFill(int playerLevel);
  /// The bonuses of the placed jewels that the player still holds.
  [[nodiscard]] WorldAffect bonus() const;

 private:
  const JewelManager& jewels_;
  Slots edited_{};
  Slots saved_{};
};
