#pragma once

#include <cstdint>
#include <string>

#include "school/services/board/game_info_list_cell.h"

namespace engine {
class Text;
}

/// The row of a section of the work-status board where something could be started: a tap opens the facility, or
/// the information popup of a member of staff who can level up.
class GameInfoRestCell : public GameInfoListCell {
 public:
  bool init() override;

  void SetTextTitle(const std::string& text);
  /// A facility's popup id; with `npc`, the number of a member of staff instead.
  void setTarget(int32_t target, bool npc = false) {
    target_ = target;
    npc_ = npc;
  }
  [[nodiscard]] int32_t target() const { return target_; }
  [[nodiscard]] bool isNpc() const { return npc_; }

 private:
  void onClickMove();

  bool npc_ = false;
  int32_t target_ = 0;
  engine::Text* text_ = nullptr;
};
