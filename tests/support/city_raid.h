#pragma once

#include <vector>

#include "registry/ids.h"

class Player;

/// From the school, attacks the nearest rival school on the city map with the team that the ready screen's button
/// picks, and waits until the team is home again; as many times as it takes until somebody comes home hurt, at most
/// `attacks`. Gives the server ids of the fighters who are hurt, and is back in the school.
std::vector<CardId> attackUntilSomebodyIsHurt(Player& player, int attacks);
/// From the school, the nearest monster on the city map falls to the best team, which brings home what it leaves.
void huntAMonster(Player& player);
