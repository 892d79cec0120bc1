#pragma once

#include <cstdint>

#include "cards/widgets/base/card_parts.h"
#include "cards/widgets/info/game_info_btn.h"

class GameItem;

/// An equipment slot, 128x128: closed, half open or open, and empty or filled. A tap raises one of the
/// `EquipButton...Tapped` events, unless the slot is closed.
class GameInfoEquipItemBtn : public GameInfoBtn {
 public:
  static constexpr engine::Size kSize{128, 128};

  GameInfoEquipItemBtn();
  ~GameInfoEquipItemBtn() override;

  bool init() override;

  /// What the events of a slot without a card carry.
  void setSlot(uint32_t slot) { slot_ = slot; }
  void SetOpen(bool open);
  /// The look of a slot that could be opened, and whether it answers a tap.
  void SetSemiOpen(bool enabled);
  /// Anything but a card empties the slot.
  void SetItem(engine::Object* item) override;

  void SetGrade(int grade);
  void SetLevel(int level);
  void SetIcon(std::string_view picture);

 protected:
  void onSelect(engine::Widget* sender, engine::TouchPhase phase) override;

 private:
  void showEmpty(bool enabled, bool lock, bool shadow);
  void onTap();

  engine::Weak<GameItem> card_;
  sCardStar stars_;
  float starsX_ = 0;
  uint32_t slot_ = 0;
  bool open_ = false;
  bool enabled_ = false;
};
