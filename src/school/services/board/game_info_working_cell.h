#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "registry/ids.h"
#include "school/services/board/game_info_list_cell.h"

namespace engine {
class Button;
class LoadingBar;
class Text;
}  // namespace engine

enum class AccelSituation;
class GlobalEvent;
enum class JobFinish;

/// A running job on the work-status board: its name, a countdown, a bar, a speed-up button and a finish button. One
/// class serves every section; what differs by section is chosen from three tables indexed by the row's kind.
class GameInfoWorkingCell : public GameInfoListCell {
 public:
  /// The sections of the board, which are also the kinds of the rows.
  enum Kind : int32_t { Npc = 0, Research, Char, Item, Soldier, Teacher, Cook, KindCount };

  bool init() override;
  void Start() override;

  void setKind(int32_t kind) { kind_ = kind; }
  [[nodiscard]] int32_t kind() const { return kind_; }
  /// The card in training or practice, which tells this row's job from the others of its list.
  void setCardId(CardId card) { cardId_ = card; }
  [[nodiscard]] CardId cardId() const { return cardId_; }

  /// Fills the row from its job and starts the countdown. The job's seconds left are refreshed from its end time.
  void SetCellInfo(GlobalEvent* job);

 private:
  void InitNameFunc();
  void InitAccelBtn();
  void InitCompleteBtn();

  void onAccel();
  void onComplete();

  void Name_Npc(GlobalEvent* job);
  void Name_Research(GlobalEvent* job);
  void Name_Char(GlobalEvent* job);
  void Name_Item(GlobalEvent* job);
  void Name_Soldier(GlobalEvent* job);
  void Name_Teacher(GlobalEvent* job);
  void Name_Cook(GlobalEvent* job);
  void nameCard(GlobalEvent* job, bool character);

  void onAccel_Npc();
  void onAccel_Research();
  void onAccel_Char();
  void onAccel_Item();
  void onAccel_Soldier();
  void onAccel_Teacher();
  void onAccel_Cook();
  /// Opens the speed-up popup on the job; `slotKey` writes the job's slot into it.
  void accelerate(GlobalEvent* job, AccelSituation situation, bool slotKey);

  void onComplete_Npc(JobFinish type);
  void onComplete_Research(JobFinish type);
  void onComplete_Char(JobFinish type);
  void onComplete_Item(JobFinish type);
  void onComplete_Soldier(JobFinish type);
  void onComplete_Teacher(JobFinish type);
  void onComplete_Cook(JobFinish type);

  int32_t kind_ = 0;
  CardId cardId_ = 0;
  int32_t period_ = 0;
  int32_t remaining_ = 0;
  engine::LoadingBar* progress_ = nullptr;
  engine::Button* accelButton_ = nullptr;
  engine::Button* completeButton_ = nullptr;
  engine::Text* nameText_ = nullptr;
  engine::Text* timeText_ = nullptr;
  std::vector<std::function<void(GlobalEvent*)>> names_;
  std::vector<std::function<void()>> accels_;
  std::vector<std::function<void(JobFinish)>> completes_;
};
