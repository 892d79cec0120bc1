#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/ref.h"
#include "ui/framework/base/game_ui.h"

namespace engine {
class ListView;
}

class GameInfoListCell;
class GameInfoNotWorkCell;
class GameInfoRestCell;
class GameInfoTitleCell;
class GlobalEvent;

/// The work-status board: for each of seven sections, a title and then the running jobs, a row that offers to start
/// one, or a row that says nothing is going on. Created and folded out by `GameInfoArrow`.
class GameInfoListUI : public CGameUI {
 public:
  static constexpr int kSectionCount = 7;

  ~GameInfoListUI() override;

  void setVisible(bool visible) override;
  bool init() override;
  void UiEvent() override;
  void Start() override;
  void clear() override;

  /// Rebuilds the rows from the timed jobs.
  void UpdateInfoList();
  /// Plays the fold out when open, or back in, and rebuilds when opening.
  void ShowMoveList();

  [[nodiscard]] bool isOpen() const { return open_; }
  void setOpen(bool open) { open_ = open; }
  [[nodiscard]] bool isMoving() const { return moving_; }
  void setMoving(bool moving) { moving_ = moving; }

  /// The rows of the latest build, in display order.
  [[nodiscard]] const std::vector<GameInfoListCell*>& rows() const { return rows_; }
  [[nodiscard]] GameInfoTitleCell* titleRow(int section) const;

 private:
  void onInfoListRefresh();

  void MakeInfoFunc();
  void MakeTitleCell();
  void MakeNottingCell();
  void MakeDefaultCell();
  void MakeInfoList();
  void MakeListView(std::size_t itemCount);

  void Make_Info_Npc();
  void Make_Info_Research();
  void Make_Info_Char();
  void Make_Info_Item();
  void Make_Info_Soldier();
  void Make_Info_Teacher();
  void Make_Info_Cook();
  /// The training and practice sections: the jobs of the list while cards are ready for them, then a rest row.
  void makeSlotSection(int section, bool character);

  void appendIdle(int section);
  void appendRest(int section);
  void appendWorking(int section, GlobalEvent* job);
  void append(GameInfoListCell* row);

  bool moving_ = false;
  bool open_ = false;
  engine::Node* panel_ = nullptr;
  engine::ListView* listView_ = nullptr;
  std::vector<engine::Ref<GameInfoTitleCell>> titleRows_;
  std::vector<engine::Ref<GameInfoNotWorkCell>> idleRows_;
  std::vector<engine::Ref<GameInfoRestCell>> restRows_;
  std::vector<GameInfoListCell*> rows_;
  /// The running-job rows of the latest build, which the list items own.
  std::vector<engine::Ref<GameInfoListCell>> working_;
  std::vector<std::function<void()>> builders_;
};
