#pragma once

#include <vector>

#include "mail/reports/base/game_post_detail_popup.h"
#include "ui/framework/popups/game_popup.h"

struct sPostDetailInfo30;
struct sPostDetailResult;

/// What the leader's cards of the viewer's side learnt in a rally's or a siege's battle. A part of the report's list,
/// without a background of its own.
class GameDetailMusterExp : public GamePopup {
 public:
  using sDeckCharResultInfo = GamePostDetailPopup::sDeckCharResultInfo;

  bool init() override;
  void Start() override;

  /// The leader's first five cards of the viewer's side (`attacker` or not), each with the side's whole figure:
  /// "+N EXP", or "0 Exp" for none. A card that the side's lines lack leaves its row hidden.
  void setPostData(const sPostDetailResult& result, const sPostDetailInfo30& sides, bool attacker);

 private:
  std::vector<sDeckCharResultInfo> rows_;
};
