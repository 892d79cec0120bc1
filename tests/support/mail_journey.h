#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"

/// The mail journeys, in whichever file they stand: one player in the lobby after the tutorial.
class Mail : public testing::Test {
 protected:
  /// Opens the writer and types the three fields.
  void write(std::string_view receiver, std::string_view title, std::string_view message) {
    player.open(PopupId::PostSend);
    player.type("text_field_recieve_player_id", receiver);
    player.type("text_field_mail_title", title);
    player.type("text_field_mail_message", message);
  }

  [[nodiscard]] const std::vector<PopupId>& history() const {
    return dynamic_cast<LobbyLayer&>(player.layer()).history();
  }

  Player player{Account::afterTutorial()};
};

/// From the HUD's mail button, the battle tab's newest report, once that popup shows.
CGameUI& openNewestReport(Player& player, PopupId popup);

/// Opens the detail of the gift tab's first gift, as its row does, and waits until its reward button shows.
void openFirstGift(Player& player);
