#pragma once

#include <string_view>

#include "management/worldskill/change_skill_info.h"
#include "registry/ids.h"
#include "ui/framework/popups/game_popup.h"

class GameItem;
class GameWorldSkillCharCard;

/// Compares the card that leaves a slot of the world-skill deck with the one that takes it, by their normal skills.
/// Confirming raises `WorldSkillSlotChanged` for the deck popup; nothing goes to the server.
class GameWorldSkillChange : public GamePopup {
 public:
  bool init() override;
  void Start() override;

  /// Cards that the player does not hold leave their side empty, and confirming then sends nothing.
  virtual void SetChangeInfo(int slot, CardId oldCard, CardId newCard);
  virtual void onChange();

 protected:
  /// Loads the layout and binds what both kinds share.
  bool SetNode(std::string_view layout);
  void LoadSkillInfo(std::string_view block, sChageSkillInfo& info);
  [[nodiscard]] GameItem* oldCard() const;
  [[nodiscard]] GameItem* newCard() const;

 private:
  int slot_ = 0;
  CardId oldId_ = 0;
  CardId newId_ = 0;
  GameWorldSkillCharCard* oldWidget_ = nullptr;
  GameWorldSkillCharCard* newWidget_ = nullptr;
  sChageSkillInfo oldNormal_;
  sChageSkillInfo newNormal_;
};

/// The same for the leader, with the two cards' leader skills as well.
class GameWorldSkillChangeLeader : public GameWorldSkillChange {
 public:
  bool init() override;
  void SetChangeInfo(int slot, CardId oldCard, CardId newCard) override;

 private:
  sChageSkillInfo oldLeader_;
  sChageSkillInfo newLeader_;
};
