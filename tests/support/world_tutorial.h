#pragma once

class Player;

/// Plays a new player's world tutorial from its intro to the school by the quickest taps: the skip buttons, then the
/// finger. Each step is asserted.
void playWorldTutorial(Player& player);
/// From a new player's intro, by its skip buttons, into the tutorial's battle.
void skipIntoTheTutorialBattle(Player& player);
