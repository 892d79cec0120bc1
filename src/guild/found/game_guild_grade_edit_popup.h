#pragma once

#include <array>

#include "net/requests/guild/guild_records.h"
#include "registry/ids.h"
#include "ui/framework/popups/game_popup.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine

/// Changes one member's grade, or hands the master's role to a sub-master. The member list opens it for any row but
/// the viewer's own, and then says whom it is for.
class GameGuildGradeEditPopup : public GamePopup {
 public:
  static constexpr int kGrades = 4;

  /// A grade's button and the cover that shows it closed.
  struct sGuildEditUI {
    engine::Node* cover = nullptr;
    engine::Button* button = nullptr;
  };

  bool init() override;
  void setVisible(bool visible) override;

  /// Closes the viewer's own grade and the member's; a sub-master may also be handed the master's role.
  void setGuildGradeUI(GuildGrade viewer, const Guild_Member& member);
  /// Whether a grade's button takes touches now.
  [[nodiscard]] bool isOpen(GuildGrade grade) const;

 private:
  void onEdit(engine::Widget* button);
  void onClose();

  std::array<sGuildEditUI, kGrades> grades_{};
  /// The member by id, since a reply may rebuild the member list while the popup is open.
  UserId member_ = 0;
};
