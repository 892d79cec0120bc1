#pragma once

#include <vector>

#include "mail/model/recon_detail.h"
#include "ui/framework/base/game_ui.h"

/// What the scouts learnt of a school: who holds it, a figure of it, its soldiers and its three lines of defenders.
class GamePostSchoolReconData : public CGameUI {
 public:
  static constexpr int kLines = 3;

  bool init() override;
  /// Hiding removes the figure.
  void setVisible(bool visible) override;

  void setPostData(const PostSchoolDetailRecon& report);
  /// Without a fort row the name and the place are empty; the holder, the guild and the power are the report's.
  void SetSchoolInfo(const PostSchoolDetailRecon& report);
  /// Rock, scissors and paper are the first three entries, 0 where there are fewer, and their sum.
  void SetSoldier(const std::vector<PostSchoolDetailRecon::sSoldier>& soldiers);
  /// Line `line` (0 to 2): its cards by attribute and their power. Cards without an item row count nowhere.
  void SetSchoolDeckInfo(const PostSchoolDetailRecon& report, int line);

 private:
  engine::Node* avatar_ = nullptr;
};
