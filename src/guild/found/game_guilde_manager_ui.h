#pragma once

#include "guild/found/guild_settings_page.h"

/// The guild popup's page on which the master changes the guild's emblem, joining rules, description and notice, or
/// breaks the guild up. Each showing starts again from the guild's own values.
class GameGuildeManagerUI : public GuildSettingsPage {
 public:
  bool init() override;
  void setVisible(bool visible) override;

  /// Shows the guild's values.
  void setInitUI();

 private:
  void onInit() { setInitUI(); }
  void onComplite();
  void onBreak();
};
