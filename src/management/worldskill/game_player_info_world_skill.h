#pragma once

#include <array>

#include "management/model/world_skill_deck_edit.h"
#include "management/widgets/bonus_summary.h"
#include "management/worldskill/change_skill_info.h"
#include "player/cards/card_list.h"
#include "ui/framework/popups/base_popup.h"

class GamePlayerInfoCharacterCell;
class GameTableViewUI;
class GameWorldSkillCharCard;

/// The world-skill deck's editor: the leader, who is the representative character, and six slots on the left with the
/// bonuses of the edited deck; all the player's characters and the two skills of the chosen one on the right. Only
/// saving sends the leader and the slots.
class GamePlayerInfoWorldSkill : public BasePopup {
 public:
  GamePlayerInfoWorldSkill();

  bool init() override;
  void UiEvent() override;
  void Start() override;
  /// Asks before unsaved edits are left.
  bool BackClinkQuestion() override;

  /// Edits the representative character and a copy of the saved deck.
  void SetSlot();
  /// With `firstTime`, the list goes to its top with the representative character chosen.
  void ReLoadData(bool firstTime);
  /// Sends what changed; true when anything was sent.
  bool onSave();

  [[nodiscard]] const WorldSkillDeckEdit& deck() const { return deck_; }

 private:
  void SetLeftUI(engine::Node* root);
  void SetRightUI(engine::Node* root);
  void UpdateCell(GamePlayerInfoCharacterCell& cell, int row);
  void SetSkillInfo();
  void UpdateWarldAffect();
  void showPlace(int place);
  void refresh() { ReLoadData(false); }

  [[nodiscard]] CardId GetSelectUID() const;
  [[nodiscard]] bool IsSlotCard(CardId card) const { return deck_.isSlotCard(card); }
  [[nodiscard]] bool IsSameType(int place, DataId character) const;

  void SlotChange(CardId card, int place);
  void Reflash();
  void SlotCardSelect(CardId card, int place);
  void ListCardSelect(CardId card);
  void requestChange(int place, CardId oldCard, CardId newCard);

  void onChangeLeader();
  void onChangeSlot(engine::Widget* sender);
  void onReset();
  void onAuto();
  void onComplete();

  WorldSkillDeckEdit deck_;
  GameWorldSkillCharCard* leaderWidget_ = nullptr;
  std::array<GameWorldSkillCharCard*, WorldSkillDeckEdit::kSlotCount> slotWidgets_{};
  std::array<engine::Button*, WorldSkillDeckEdit::kSlotCount> emptySlots_{};
  BonusSummary summary_;
  CardId slotSelection_ = 0;
  CardId listSelection_ = 0;
  CardList cards_;
  GameTableViewUI* list_ = nullptr;
  sChageSkillInfo leaderSkill_;
  sChageSkillInfo normalSkill_;
  engine::Node* left_ = nullptr;
  engine::Node* right_ = nullptr;
};
