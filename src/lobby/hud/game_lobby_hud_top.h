#pragma once

#include <map>

#include "lobby/hud/hud_piece.h"
#include "registry/popup_id.h"
#include "ui/framework/lobby/lobby_roles.h"

enum class eCashType;

/// The bar across the top of the lobby: the player or a title with the back button, the currencies, and the last line
/// of the chat. As it is always there, it also answers the events that lead from screen to screen.
class GameLobbyHudTop : public HudPiece, public LobbyTopBar {
 public:
  bool init() override;
  void UiEvent() override;
  void Start() override;
  void WealthUpdate() override;
  /// Does nothing: the bar shows and hides with its parent.
  void setVisible(bool /*visible*/) override {}

  void setHudMode(PopupId popup) override;

 private:
  /// The slot of a currency that refills with time. These share one place on the bar.
  struct sEnergyNode {
    engine::Node* node = nullptr;
    engine::Text* amount = nullptr;
    engine::Text* time = nullptr;
  };

  // The player and the title
  void setPlayerInfo();
  void setPortrait();
  void setLevel();
  void eventUserExpGuage(int exp, int unused, int level);
  /// False for a small popup, which leaves the title alone.
  bool setPopupTitle();
  void chatRefresh();

  // Currencies
  void setResources();
  void setEnergyTime(int maximum);
  void setWorldEnergyTime(int maximum);
  void setArenaTicket(int maximum);
  void showRefill(eCashType currency, int maximum, int secondsToNext);
  void setHudResourcesUI();
  void onCash(eCashType currency, ConsumeType refill);
  void onCashToolTip(eCashType currency, const engine::Widget& sender, engine::TouchPhase phase);

  // From screen to screen
  void onBackButton();
  void onPlayerInfo();
  void chatWorldLink(engine::Vec2 tile);
  void stepPopupRing(int direction);
  void eventPostDetailPopup(int type);
  void eventArenaPopupOpen();
  void eventReIllustePopupOpen();

  // The guide's steps
  void eventGuideGotoLobby();
  void eventBlindFocusing(int tag, const std::string& action);
  void eventClearFocusing();
  /// The way back that the player can tap: the top popup's own close button while it shades the bar, else the arrow.
  [[nodiscard]] engine::Node* wayBack() const;
  /// Moves the finger that shows the way back when the popups change under it.
  void repointWayBack();
  void refreshOnTheMap();
  void runNextGuideStep();
  void actionFileParser(const std::string& text);

  engine::Node* playerInfo_ = nullptr;
  engine::LoadingBar* expGauge_ = nullptr;
  engine::Node* popupInfo_ = nullptr;
  engine::Button* backButton_ = nullptr;
  /// The guide's finger shows the way back, once a guide is done.
  bool pointsWayBack_ = false;
  engine::Text* chatText_ = nullptr;
  std::map<eCashType, engine::Text*> amounts_;
  std::map<eCashType, sEnergyNode> timedSlots_;
  PopupId mode_ = PopupId::None;
};
