#pragma once

#include "guild/found/guild_settings_page.h"

/// The guild popup's page on which a player without a guild founds one, for a price in gold. It keeps what the player
/// chose and typed for as long as the popup lives.
class GameGuildFoundPopup : public GuildSettingsPage {
 public:
  static constexpr int64_t kPrice = 5000;

  void Start() override;

  /// What the confirmation's OK sends, after the name check.
  void SendGuildFound();

 private:
  void onFoundGuild();
  /// Also puts the page's background in place.
  void onJoinTypeChosen() override;

  engine::TextField* name_ = nullptr;
};
