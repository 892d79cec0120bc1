#pragma once

#include <cstdint>
#include <vector>

#include "net/requests/guild/guild_info.h"
#include "ui/framework/base/game_ui.h"

class GameTableViewUI;

/// The guild popup's page for finding a guild: on the left the player's applications, on the right the guilds that
/// the server recommends or that a search by name found.
class GameGuildJoinPopup : public CGameUI {
 public:
  /// A search or a refresh within this many seconds of the last one is ignored.
  static constexpr int64_t kSearchPause = 10;

  void Start() override;
  void UiEvent() override;
  void setVisible(bool visible) override;

  void onGuildListUpdate();
  void SetRequestCount();
  /// Whether a search asked for at `now` may go out.
  [[nodiscard]] bool maySearch(int64_t now) const { return lastSearch_ + kSearchPause < now; }

 private:
  void onJoinNameSearch();
  void onJoinRefresh();
  void eventGuideListFocusing(int unused);

  GameTableViewUI* applied_ = nullptr;
  GameTableViewUI* recommended_ = nullptr;
  /// Copies, since every search reply rebuilds the records.
  std::vector<Guild_Info> appliedGuilds_;
  std::vector<Guild_Info> recommendedGuilds_;
  int64_t lastSearch_ = 0;
};
