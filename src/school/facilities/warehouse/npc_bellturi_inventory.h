#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "player/school/lobby_npc_manager.h"
#include "school/facilities/timed_job/timed_job_panel.h"
#include "ui/framework/base/game_ui.h"

class InventoryEvent;
struct DataNpcBellTuri;

/// One of the warehouse's four safe boxes: what it protects, and its level-up, which waits, runs or has reached
/// the warehouse keeper's level.
class NpcBellturiInventory : public CGameUI {
 public:
  static constexpr int kKindCount = 4;

  bool init() override;

  /// Draws the box of a kind, 0 gold to 3 yellow stone, in full.
  void setInvenType(int kind);
  /// Reads the records again and redraws what they change.
  void inventoryRefresh();
  [[nodiscard]] int kind() const { return kind_; }
  [[nodiscard]] engine::Button* levelUpButton() const { return levelUpButton_; }

  /// The text with its first "%d" replaced by the number, and every other character as it stands.
  [[nodiscard]] static std::string fillFirstNumber(std::string_view text, int number);

 private:
  void readRecords();
  void setStateUI();
  void setInvenImage();
  void setInvenSetting();
  void setLimitUI();
  void setWaitingUI();
  void setLevelingUI();
  [[nodiscard]] InventoryEvent* findJob() const;
  [[nodiscard]] int boxLevel() const { return box_ ? box_->level : 0; }

  void onButtonLevelUp();

  int kind_ = 0;
  sLobbyNpcInfo keeper_{};
  /// Empty while the server has told of no box of this kind.
  std::optional<sWarehouseInfo> box_;
  const DataNpcBellTuri* level_ = nullptr;
  engine::Weak<InventoryEvent> job_;
  engine::Button* levelUpButton_ = nullptr;
  TimedJobPanel levelling_;
};
