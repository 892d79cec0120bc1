#pragma once

#include "support/player.h"

/// From the logos of a new computer to the end of the guide's chain: the terms, a sign-in and the nickname "Robin",
/// the city's tutorial, the first stage and its lessons, the guide's chain, the whole first chapter and the first
/// scout.
void playTheFirstHour(Player& player);
/// The same in two parts: up to the first stage's reward, and from the guide's next step on.
void playTheFirstStage(Player& player);
void playTheRestOfTheFirstHour(Player& player);

/// Taps away a level-up, as it covers the screen.
void readTheNews(Player& player);
/// Takes the reward of the guide's quest once it is there.
void claimGuide(Player& player);
/// Reads the stories and lets the battle run to its result.
void fightToTheResult(Player& player);
/// The same up to the moment that the result shows, before anything on it has moved.
void fightUntilTheResultShows(Player& player);
/// Until a stage's battle has begun.
void enterStage(Player& player);
