#pragma once

#include <string_view>
#include <vector>

#include "ui/framework/popups/game_popup.h"

class GameSquareCharCard;
struct sPostDetailGatheringInfo;
struct sPostDetailGatheringSupport;
struct sPostDetailInfo30;

/// One row of a rally's or a siege's report: the attacking supporter of that place above, the defending one below,
/// with five cards each. A part of the report's list, without a background of its own.
class GameDetailMusterCard : public GamePopup {
 public:
  bool init() override;
  void Start() override;

  /// Row `index`: the supporters of that place on each side. `attacker`: the viewer's side, whose cards get its frame.
  void setPostData(const sPostDetailInfo30& sides, bool attacker, size_t index);
  void setAttackPlayer(const sPostDetailInfo30& sides, size_t index);
  void setDefencePlayer(const sPostDetailInfo30& sides, size_t index);
  /// The supporter's first five cards that the side's lines hold; the other cards are hidden.
  static void setSupportPlayer(const sPostDetailGatheringInfo& side, const sPostDetailGatheringSupport& supporter,
                               const std::vector<GameSquareCharCard*>& cards, bool friendly);

 private:
  void setPlayer(const sPostDetailGatheringInfo& side, size_t index, bool friendly, engine::Node* panel,
                 const std::vector<GameSquareCharCard*>& cards, std::string_view nameText);

  bool viewerAttacks_ = true;

  engine::Node* attackPanel_ = nullptr;
  engine::Node* defencePanel_ = nullptr;
  std::vector<GameSquareCharCard*> attackCards_;
  std::vector<GameSquareCharCard*> defenceCards_;
};
