#pragma once

#include <array>

#include "ui/framework/base/game_ui.h"

namespace engine {
class Button;
}

/// The summons screen: one or eleven characters or pieces of equipment, for a ticket of the summon's own kind, for
/// gems, or once a period for free (the two single summons). The cards come in `SummonCompleted`, on which the lobby
/// opens the results; going back from them shows this screen again, which then redraws.
class GameSummonsUI : public CGameUI {
 public:
  ~GameSummonsUI() override;

  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;

  void updateFreeGachaTime();
  void CharGachaFree();
  void ItemGachaFree();
  void UpdateTicket();
  void UpdateButton();

  void onCharGacha();
  void onItemGacha();
  void onCharElevenGacha();
  void onItemElevenGacha();

  // The confirmed gem payments; each sends its summon.
  bool CharGachaSend();
  bool ItemGachaSend();
  bool CharElevenGachaSend();
  bool ItemElevenGachaSend();

 private:
  /// The waiting text, the countdown and the price of a single summon, which may be free.
  struct FreeSummon {
    engine::Node* waiting = nullptr;
    engine::Text* time = nullptr;
    engine::Text* price = nullptr;
  };

  void showFree(FreeSummon& summon, int64_t freeTime, int price, void (GameSummonsUI::*onFree)());
  static void markFree(const FreeSummon& summon);
  /// The single summons may be free; every summon takes a ticket before gems, and asks before it spends them.
  void summon(int index);
  bool sendWithGems(int index);

  EffectHandle illustration_;
  engine::Node* spine_ = nullptr;
  FreeSummon charFree_;
  FreeSummon itemFree_;
  std::array<engine::Button*, 4> buttons_{};
};
