#pragma once

#include <array>
#include <cstdint>

#include "data/records/cards.h"
#include "registry/card_state.h"
#include "registry/ids.h"

struct DataAffect;

/// The values of a card that the server sends. See GameItem for the whole card.
class ItemBase {
 public:
  static constexpr int kEquipSlotCount = 4;
  static constexpr int kSkillSlotCount = 4;

  [[nodiscard]] static constexpr bool isEquipSlot(int slot) { return slot >= 0 && slot < kEquipSlotCount; }

  [[nodiscard]] DataId dataId() const { return static_cast<DataId>(m_pData->id); }
  [[nodiscard]] CardKind kind() const { return m_pData->kind; }
  [[nodiscard]] bool isCharacter() const { return kind() == CardKind::Character; }
  [[nodiscard]] bool isEquipment() const { return kind() == CardKind::Equipment; }

  void SetGrade(int grade) { m_nGrade = grade; }
  [[nodiscard]] int GetLevel() const { return m_nLevel; }
  /// The level that the player sees: the grades above 6 go on counting from grade 6.
  [[nodiscard]] int GetUILevel() const;

  /// 0 to 15; 0 for a slot that does not exist.
  [[nodiscard]] int GetSkillLevel(int slot) const;
  /// Stores the low four bits of the level. A slot that does not exist changes nothing.
  void SetSkillLevel(int slot, int level);

  /// Whether a character wears anything.
  [[nodiscard]] bool IsEquipItem() const;
  /// Frees the equipment that this card wears. `m_vEquip` stays as it is, for the card is about to go.
  void AllUnEquip();
  /// Adds what the worn equipment gives: each piece's value of every stat that its extra stats name.
  void GetEquipAffect(DataAffect& affect) const;

  CardId m_nSvIndex = 0;  ///< The server's id; 0 for a card that exists on this device only.
  uint32_t m_nIndex = 0;  ///< The local id, unique while the program runs.
  int m_nCount = 0;       ///< The experience that the server's rows report, and that screens show and sort by.
  int m_nGrade = 0;       ///< Set it with `SetGrade`.
  int m_nLevel = 0;
  int m_nExp = 0;              ///< Only the full character update carries it.
  CardId m_nEquipSvIndex = 0;  ///< Equipment: its wearer, or 0.
  int m_nSkillLevel = 0;       ///< Four bits for each slot; see `GetSkillLevel`.
  int m_nEquipSlot = 0;        ///< Equipment: its slot on the wearer.
  bool m_bLock = false;
  bool m_bActive = true;
  CardState m_nState = CardState::Ready;
  int m_nReinforce = 0;  ///< The enchant level.
  int m_nReinforceExp = 0;
  const DataItem* m_pData;                         ///< Never null.
  std::array<CardId, kEquipSlotCount> m_vEquip{};  ///< Characters: what they wear; 0 for an empty slot.

 protected:
  explicit ItemBase(const DataItem& data) : m_pData{&data} {}
  ~ItemBase() = default;
};
