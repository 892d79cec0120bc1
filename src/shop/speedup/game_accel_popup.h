#pragma once

#include <cstdint>

#include "net/requests/job_types.h"
#include "shop/speedup/game_use_consume_popup.h"

class GlobalEvent;

/// The speed-up popup of a timed job: its time left and bar, the consumables that speed it up, and a button that
/// finishes it at once, for the gems of the time left or, in the job's last minutes, for nothing.
class GameAccelPopup : public GameUseConsumePopup, public LobbyAccelPopup {
 public:
  static constexpr float kPriceRefreshSeconds = 10;

  bool init() override;
  void UiEvent() override;
  void setVisible(bool visible) override;
  void update(float dt) override;
  void SetReflash() override;

  void SetSituation(AccelSituation situation) override { situation_ = situation; }
  [[nodiscard]] AccelSituation GetSituation() const override { return situation_; }
  void SetGlobalEvent(GlobalEvent* job) override;
  void setJobText(std::string text) override { jobText_ = std::move(text); }

  /// Finishes the job: for gems from the complete button, or free from its free twin. Only the gems are counted.
  virtual void onComplite(JobFinish mode);
  [[nodiscard]] int gemPrice() const;
  [[nodiscard]] int64_t endTime() const { return end_; }

 protected:
  [[nodiscard]] const char* layoutFile() const override {
    return "ui/Popup/Lobby_popup/Inventory/Inventory_mini_popup.csb";
  }
  void SetTitle() override;
  void SetHaveCash() override {}
  void LoadList() override;

 private:
  void ProgerssUpdate(int remaining, int total);
  void setCompliteGem();
  void startFreeCountdown();

  AccelSituation situation_ = AccelSituation::None;
  engine::Weak<GlobalEvent> job_;
  int remaining_ = 0;
  int total_ = 0;
  int64_t end_ = 0;
  float sincePrice_ = 0;
};
