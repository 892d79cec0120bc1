#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "registry/affect_type.h"
#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

class GameCardItemFrameSquare;
class GameItem;
class GameManagementPopup;
struct DataAffect;

/// The comparison of a piece that the character on show wears with one that may take its place: the two cards, up to
/// six stats that differ, and the character's battle point after the swap, with the change. Its button sends the
/// character's new equipment; the wearers change only with the server's answer. Alone, it is the popup of its id.
class GameManagementItemChange : public CGameUI {
 public:
  static constexpr int kRows = 6;

  /// One row of a stat that differs.
  struct sItemStat {
    std::string name;
    std::string value;
    bool up = false;
    AFFECT_TYPE kind{};
  };

  GameManagementItemChange() = default;
  explicit GameManagementItemChange(GameManagementPopup& popup) : popup_{&popup} {}

  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;
  void clear() override {}

  /// Ids that name no held piece leave both frames empty and show no rows.
  void setItemSetting(CardId worn, CardId candidate);

  /// The rows for the stats in which the candidate differs, among the kinds that either piece carries.
  [[nodiscard]] static std::vector<sItemStat> statRows(const GameItem& worn, const GameItem& candidate);
  /// The character's slots with the candidate in place of the worn piece; empty ids for pieces it no longer holds.
  [[nodiscard]] static std::vector<CardId> swappedSlots(const GameItem& character, CardId worn, CardId candidate);
  /// "(+12)" or "(-3)"; no change reads "(0)".
  [[nodiscard]] static std::string changeText(int before, int after);

 private:
  void setItemStat();
  void setBattlePoint();
  [[nodiscard]] GameManagementPopup* popup() const;
  void onClose();
  void onChange();

  GameManagementPopup* popup_ = nullptr;
  engine::Text* battlePoint_ = nullptr;
  engine::Text* change_ = nullptr;
  std::array<GameCardItemFrameSquare*, 2> frames_{};
  engine::Weak<GameItem> worn_;
  engine::Weak<GameItem> candidate_;
};
