#pragma once

#include <memory>

#include "mail/model/game_post_manager.h"
#include "ui/framework/base/game_ui.h"

class GamePostBattleResultCell;
class GamePostGiftCell;
class GamePostMailCell;
class GamePostNoticeCell;

/// A row of the mail box: one cell of each kind, of which it shows the one that fits.
class GamePostCell : public CGameUI {
 public:
  static constexpr engine::Size kSize{594, 120};

  bool init() override { return true; }
  void Start() override;

  /// The base's form, for a list that hands over an object, stays in view beside these.
  using CGameUI::SetItem;
  void SetItem(std::shared_ptr<PostInfo> post);
  void SetItem(const sNoti& notice);

 private:
  void hideAll();

  GamePostBattleResultCell* battle_ = nullptr;
  GamePostNoticeCell* notice_ = nullptr;
  GamePostGiftCell* gift_ = nullptr;
  GamePostMailCell* mail_ = nullptr;
  sNoti noticeCopy_;
};
