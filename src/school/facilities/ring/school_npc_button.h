#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/reply.h"
#include "registry/popup_id.h"
#include "registry/school_npc.h"
#include "ui/framework/base/game_ui.h"

/// One button of a member of staff's ring, as "jsondata/UIDATA/LobbySchoolNpcUI.json" gives it:
/// [popup's registry name, picture without extension, caption as it stands].
struct School_Npc_Button {
  /// A wrong type reads as an empty string; an unknown popup name gives the id -1. False for a row that names no
  /// popup, or whose picture or caption is not a text or is empty: the ring leaves such a row out.
  bool SetData(Reply json);

  PopupId popupId = PopupId::None;
  std::string picture;
  std::string text;
};

/// The ring's buttons, in the order it shows them: the first default, the member's own, the last default. Without
/// defaults there is no ring.
[[nodiscard]] std::vector<const School_Npc_Button*> ringOrder(std::span<const School_Npc_Button> defaults,
                                                              std::span<const School_Npc_Button> own);

class GameSchoolPopup;

/// Tells a facility popup whose it is: the level table also takes the member's row and level.
void tellWhose(GameSchoolPopup& popup, SchoolNpc npc);

/// One button of the ring. A tap opens the facility popup it names for its member of staff.
class GameSchoolNpcButton : public CGameUI {
 public:
  bool init() override;

  void SetButtonInfo(SchoolNpc npc, const School_Npc_Button* button);
  [[nodiscard]] engine::Button* button() const { return button_; }

  /// The press: the research lock, then the popup, filled for the member and shown with the pop-in.
  void onCommond();

 private:
  void onClick(engine::Widget* sender, engine::TouchPhase phase);
  [[nodiscard]] bool researchLocked() const;

  engine::Button* button_ = nullptr;
  engine::Sprite* picture_ = nullptr;
  engine::Text* caption_ = nullptr;
  SchoolNpc npc_{-1};
  const School_Npc_Button* data_ = nullptr;
};
