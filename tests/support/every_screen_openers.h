#pragma once

#include <string_view>

class Player;
class ScreenTour;

/// The popups below the chat's id that a player only ever sees filled by the screen that opens them, reached that way
/// and photographed beside their bare shots.
void showPopupsAsOpened(Player& player, ScreenTour& tour);
/// The same for the popups from the chat's id on.
void showMorePopupsAsOpened(Player& player, ScreenTour& tour);

/// Taps the highest shown button of that name, as the first row of a list.
void tapTopmost(Player& player, std::string_view button);
