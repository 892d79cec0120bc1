#pragma once

#include <array>

#include "ui/framework/base/game_ui.h"

class GameRewardItem;
enum class ConsumeType;
struct sMarketSlot;

/// One stall of the market. It fills a node of the popup's layout.
class GameMarketSlot : public CGameUI {
 public:
  void SetParentNode(engine::Node* stall, int index);
  void setItem(const sMarketSlot& offer);

 private:
  /// Shows the icon of what the goods give; false when they give no resource.
  bool setTitle(ConsumeType kind);
  void setStar(int grade);
  void setReady(const sMarketSlot& offer);
  void onChange(engine::Widget* button);

  int index_ = 0;
  engine::Node* stall_ = nullptr;
  GameRewardItem* goods_ = nullptr;
};

/// Four goods for gold or stones, which change every few hours.
class GameMarketUI : public CGameUI {
 public:
  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;
  void WealthUpdate() override { setHaveCash(); }

 private:
  void setUI();
  void setHaveCash();
  void setResetCash(int refreshCount);
  void onReset();

  std::array<GameMarketSlot*, 4> slots_{};
  int refreshPrice_ = 0;
};
