#pragma once

#include "lobby/school/game_lobby_name_bar_ui.h"

/// The tag over a member of the staff. It has a second look, with nothing but the facility, for one not yet met.
class GameLobbyNpcNameBarUI : public GameLobbyNameBarUI {
 public:
  [[nodiscard]] static engine::Ref<GameLobbyNpcNameBarUI> create();
  bool init() override;

  void SetNameBar(std::string_view name) override;
  void SetLevel(int level) override;
  void SetIcon(std::string_view picture) override;
  /// Each names the facility, and chooses its look.
  void SetInfo(std::string_view info) override;
  void SetUnKnowInfo(std::string_view info);

 private:
  void showLook(bool met, std::string_view info);

  engine::Node* m_pIcon = nullptr;
  engine::Node* m_pUnmetRoot = nullptr;
  engine::Text* m_pUnmetInfo = nullptr;
};
