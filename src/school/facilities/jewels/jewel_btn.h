#pragma once

#include <cstdint>
#include <string_view>

#include "ui/framework/base/game_ui.h"

/// A jewel in a slot, 88x88 around its origin. A tap raises `JewelSlotTapped` with the jewel's id and the slot.
class JewelBtn : public CGameUI {
 public:
  static constexpr engine::Size kSize{88, 88};

  bool init() override;

  void setJewelId(uint32_t jewelId) { jewelId_ = jewelId; }
  [[nodiscard]] uint32_t jewelId() const { return jewelId_; }
  void setSlot(int slot) { slot_ = slot; }

  /// A name without its extension, as the jewel table has it. An empty one leaves no picture.
  void SetImg(std::string_view picture);
  /// Shows nothing for 0.
  void SetCount(int count);
  void setSwallowTouches(bool swallow);
  void ButtonEnable(bool enabled);

 protected:
  virtual void onButtonEnd(engine::Widget* button);

 private:
  engine::Button* button_ = nullptr;
  uint32_t jewelId_ = 0;
  int slot_ = 0;
};

/// A jewel in the list of those held. A tap raises `JewelTapped` with its id.
class JewelListBtn : public JewelBtn {
 protected:
  void onButtonEnd(engine::Widget* button) override;
};
