/*
 * Declares the march's variant of the consumables popup, which replaces the layout, title and list
 * and adds a time display; the row's use button reads its situation and job text through the base
 * class.
 */
#pragma once

#include <cstdint>

#include "shop/speedup/game_use_consume_popup.h"

class GlobalEvent;

/// The speed-up popup of a march: its time left and bar, and the consumables that speed it up.
class GameMoveAccelPopup : public GameUseConsumePopup, public LobbyAccelPopup {
 public:
  bool init() override;
  void UiEvent() override;
  void SetReflash() override;

  void SetSituation(AccelSituation situation) override { situation_ = situation; }
  [[nodiscard]] AccelSituation GetSituation() const override { return situation_; }
  void SetGlobalEvent(GlobalEvent* job) override;
  void setJobText(std::string text) override { jobText_ = std::move(text); }

 protected:
  [[nodiscard]] const char* layoutFile() const override {
    return "ui/Popup/Lobby_popup/Inventory/Inventory_mini_popup_3.csb";
  }
  void SetTitle() override;
  void SetHaveCash() override {}
  void LoadList() override;

 private:
  void drawTime();

  AccelSituation situation_ = AccelSituation::None;
  // Seconds left when last set; it is not counted down here.
  int remaining_ = 0;
  int total_ = 0;
  int64_t end_ = 0;
};
