#pragma once

#include <array>

#include "cards/widgets/base/game_btn.h"
#include "engine/scene/ref.h"
#include "registry/ids.h"

class GameItem;
struct DataItem;
namespace engine {
class Button;
}

/// What the collection book's frames show: a character type or an equipment type.
enum class BookKind { Character = 1, Item = 2 };

/// A type of card from its row, with its name, for the book's rows that ask for a card at any grade. A tap raises
/// `ShowCollectionChar` or `ShowCollectionItem` with the highest grade, 6.
class GameIllustrateCard : public GameBtn {
 public:
  /// What it covers, about its centre.
  static constexpr engine::Size kSize{88, 140};

  bool init() override;
  void ButtonEnable(bool enabled) override;

  /// A row that the table lacks leaves the frame as it was.
  void setData(int kind, DataId dataId);
  void setCharUI(const DataItem& row);
  void setItemUI(const DataItem& row);
  void setSelectCard(DataId dataId);

  [[nodiscard]] DataId dataId() const { return dataId_; }

 private:
  void onButtonEnd();

  engine::Button* characterBack_ = nullptr;
  engine::Button* itemBack_ = nullptr;
  int kind_ = 0;
  DataId dataId_ = 0;
};

/// A type of card at a grade, with its stars. The book's grade rows use it, and so do the screens that show the world
/// skills of a player's cards (see `GameWorldSkillCharCard`).
class GameIllustrateGradeCard : public GameBtn {
 public:
  static constexpr engine::Size kSize{88, 140};
  static constexpr int kStarCount = 6;

  bool init() override;
  /// Off, a tap on the frame does nothing.
  void ButtonEnable(bool enabled) override;

  virtual void setSwallowTouches(bool swallow);

  /// A row that the table lacks leaves the picture as it was; the stars follow the grade in any case.
  void setData(int kind, DataId dataId, int grade);
  void setCharUI(const DataItem& row);
  void setItemUI(const DataItem& row);
  /// Grades above 6 show six stars; below 1 none.
  void setStar(int grade);
  void setSelectCard(DataId dataId, int grade);
  void setSelectCard(bool chosen);
  void SetBlackLayer(bool dark);

  [[nodiscard]] DataId dataId() const { return dataId_; }
  [[nodiscard]] int grade() const { return grade_; }
  /// -1 for the leader's slot.
  void setSlotNumber(int slot) { slot_ = slot; }

 protected:
  virtual void onButtonEnd();
  [[nodiscard]] int slotNumber() const { return slot_; }

 private:
  engine::Button* characterBack_ = nullptr;
  engine::Button* itemBack_ = nullptr;
  std::array<engine::Node*, kStarCount> stars_{};
  int kind_ = 0;
  DataId dataId_ = 0;
  int grade_ = 0;
  int slot_ = 0;
};

/// A player's character card in a world-skill slot. A tap raises `WorldSkillSlotTapped` with the card and the slot.
class GameWorldSkillCharCard : public GameIllustrateGradeCard {
 public:
  /// Null hides the frame.
  void SetCharItem(GameItem* card);
  /// Null when it shows none, or the player no longer has it.
  [[nodiscard]] GameItem* card() const;

 protected:
  void onButtonEnd() override;

 private:
  engine::Weak<GameItem> card_;
};

/// The same in a list of cards to choose from; a tap raises `WorldSkillCardTapped`.
class GameWorldSkillCharListCard : public GameWorldSkillCharCard {
 protected:
  void onButtonEnd() override;
};
