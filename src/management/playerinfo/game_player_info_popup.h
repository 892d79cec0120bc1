#pragma once

#include "ui/framework/popups/base_popup.h"

class GamePlayerInfoAvatarUI;
class GamePlayerInfoUI;

/// The player's own profile: the information on the left, the avatar with its decks on the right. Whoever opens it
/// calls `SetAvataTab` next.
class GamePlayerInfoPopup : public BasePopup {
 public:
  void UiEvent() override;
  void Start() override;
  void clear() override {}
  void setVisible(bool visible) override;

  /// 0 shows the world-skill deck on the avatar, 1 the jewel deck.
  void SetAvataTab(int tab);

 private:
  void Reflash(int tab);

  GamePlayerInfoUI* info_ = nullptr;
  GamePlayerInfoAvatarUI* avatar_ = nullptr;
};
