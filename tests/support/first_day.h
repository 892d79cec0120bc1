#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "support/player.h"

// The game's daily loop, by the buttons that the screens show. Each step expects the school to be in view.

/// One part of the day: its steps, a screenshot named `shot` where they end, and the way home, where the numbers of
/// the top bar are those of the server's store. A part that gets stuck fails, and the day goes on with the next.
void dayPart(Player& player, const std::string& shot, const std::function<void()>& steps);
/// The gifts that wait in the mail box.
[[nodiscard]] size_t gifts();
/// The fighters that the player holds.
[[nodiscard]] size_t characters();
/// The next stages of the chapter map, each played to its result, and back to the school. Screenshots of the first
/// one are named after `shots`. `atTheResult` looks at each result as soon as it shows.
void playStages(Player& player, int count, std::string_view shots = "first_week",
                const std::function<void()>& atTheResult = {});
/// The three attendance sheets of the HUD's events, a card of each for the day.
void claimAttendance(Player& player, int day);
/// The finished quests of the day, and the point rewards that their points reach; with `look`, screenshots.
void claimQuests(Player& player, bool look);
/// Gems, as the shop's gems page sells them; they come by mail.
void buyInTheShop(Player& player);
/// Receives every gift of the mail box, one after the other; with `look`, screenshots and a check that they pay.
void collectTheGifts(Player& player, bool look);
/// Eleven summons for gems, each card turned.
void summonElevenForGems(Player& player);
/// The arena's team set by its automatic choice, and `fights` matches from the arena's lobby and its result screen,
/// back to the school.
void fightInTheArena(Player& player, int fights = 2);
