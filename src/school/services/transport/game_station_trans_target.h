#pragma once

#include <vector>

#include "ui/framework/popups/game_popup.h"

class GameTableViewUI;
class GameTransTargetList;
struct Guild_Member;

/// The guild mates to whom the station can send resources: everyone but the player.
class GameStationTransTarget : public GamePopup {
 public:
  bool init() override;
  void UiEvent() override;
  void setVisible(bool visible) override;

  void UpdataGuildMember();
  [[nodiscard]] const std::vector<const Guild_Member*>& members() const { return members_; }

 private:
  void UpdateItemCell(GameTransTargetList& row, int index) const;
  void eventTransTargetFocusing(int row);

  std::vector<const Guild_Member*> members_;
  engine::Weak<GameTableViewUI> table_;
};
