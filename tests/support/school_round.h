#pragma once

#include <string_view>
#include <vector>

#include "registry/card_state.h"
#include "registry/ids.h"
#include "registry/school_npc.h"
#include "support/player.h"

/// How many of the cards, by their server ids, the player holds in that state.
int cardsIn(const std::vector<CardId>& cards, CardState state);
/// Back to the school, whatever is open: as a player leaves screens by the back key until the game asks to quit.
void home(Player& player);
/// Waits until the button shows, taps it and lets the reply come.
void tapWhenReady(Player& player, const char* button);
/// Touches the member of staff and the ring's button at that position. A member of staff who is new to the school is
/// met first: the first touch greets them.
void visitStaff(Player& player, SchoolNpc npc, int position);

// The staff's facilities, each used once as a newcomer would. They expect the school to be in view.

/// The student council's president, whom the other staff wait for, goes up a level.
void levelUpStaff(Player& player);
/// The fighter that was enchanted to +5 and fed to the top of its grade trains up a grade.
void trainACard(Player& player);
/// The first research of the council.
void startAResearch(Player& player);
/// The dish of the cafeteria's list that has that name starts cooking, from its tab: drinks and meals, or desserts.
void cook(Player& player, std::string_view dish, bool dessert);
/// The fighters who came home hurt from the city are cured in time, and are well again.
void cureTheInjured(Player& player, const std::vector<CardId>& hurt);
/// Rookies of the boxing club, by its plus button.
void recruitSoldiers(Player& player);
/// The rookies just recruited go on guard.
void putSoldiersOnTheDefence(Player& player);
/// A paper round, worked to its end and paid.
void workAJob(Player& player);
