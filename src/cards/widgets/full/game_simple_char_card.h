#pragma once

#include <cstdint>

#include "cards/widgets/base/card_widget.h"

/// A row of the card table, 144x208: picture, rarity, name, and the state of its reward in the collection book.
class GameSimpleCharCard : public CardWidget {
 public:
  static constexpr engine::Size kSize{144, 208};

  /// What a tap raises. Each event carries the row's id, and all but the first the extra id after it.
  enum class Mode {
    Plain = 0,         ///< `SimpleCardTapped`
    Synergy = 9,       ///< `SynergyTapped`
    TeamSkill = 10,    ///< `TeamSkillTapped`
    Training = 10006,  ///< `TrainingCardTapped`
    Practice = 10007,  ///< `PracticeItemTapped`
  };

  bool init() override;
  /// Puts the card's lower left corner at the origin of its cell.
  void SetListView() override;

  /// For these two null hides the widget. They take off the cover and the marks.
  virtual void SetCharItem(GameItem* card);
  virtual void SetItemData(const DataItem* row);
  void setMode(Mode mode, uint32_t extraId);

  void setNew(bool isNew) { SetNew(isNew); }
  /// The dark cover.
  void setLayer(bool dark) { SetBlackShow(dark); }
  [[nodiscard]] bool isDark() const;
  void setSelect(bool selected) { SetChoice(selected); }
  void setTxtBg(bool shown);
  void setTouchEnabled(bool enabled) { ButtonEnable(enabled); }

  /// Shows whether the row's reward can be taken, or has been. Gives the row's record in the book, or 0 without a row.
  int OnRewardPossible();
  /// Raises the event of a tap.
  void SendEvent();

 protected:
  void loadSimpleCard(std::string_view file);
  void onButtonEnd(engine::Widget* button) override;

 private:
  void showReward(bool possible, bool taken);

  Mode mode_ = Mode::Plain;
  uint32_t extraId_ = 0;
};

/// The same for equipment.
class GameSimpleItemCard : public GameSimpleCharCard {
 public:
  bool init() override;
};
