#pragma once

#include <array>
#include <vector>

#include "mail/model/recon_detail.h"
#include "ui/framework/base/game_ui.h"

class GamePostDetailReconCard;

/// What the scouts learnt of a player: a section for each level reached, and a notice in place of each beyond it.
class GamePostDetailReconData : public CGameUI {
 public:
  static constexpr int kCards = 5;
  static constexpr int kLevels = 6;

  bool init() override;
  void Start() override;

  void setPostData(const PostDetailRecon& report);
  void SetPlayer(const PostDetailRecon::sTargetInfo& target);
  /// The sum of all; rock, scissors and paper when there are three, else "0" in each.
  void SetSoldier(const std::vector<int>& soldiers);
  /// The first five; the other cards are hidden.
  void SetDefDeck(const std::vector<PostDetailRecon::sDefenceDeck>& cards);
  void SetAllRss(const sPostResources& held);
  void SetGetRss(const sPostResources& obtainable);
  /// The scouts' report of bonuses is not shown.
  void SetBuff(const std::vector<PostDetailRecon::sDefenceBuff>& /*buffs*/) {}

 private:
  void setResources(const sPostResources& amounts, std::string_view suffix);

  engine::Node* face_ = nullptr;
  std::array<GamePostDetailReconCard*, kCards> cards_{};
};
