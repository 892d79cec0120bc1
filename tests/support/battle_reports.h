#pragma once

#include <string>

#include "registry/ids.h"

/// A battle between Ann, who attacks, and Bob. Of each line of cards the two weakest are injured, and so are half of
/// each side's 100 soldiers.
struct ReportRecipe {
  bool massBattle = false;  ///< Three lines of ten a side, in place of one of five.
  bool school = false;      ///< A mass battle for a school, in place of a muster.
  int outcome = 0;
  bool playerAttacks = true;
};

/// Files a report in the mail, with its detail, and makes it the current one. Gives its id.
PostId fileBattleReport(const ReportRecipe& recipe);
/// Each files a report in the mail, makes it the current one and asks for its replay. Gives the report's id.
PostId replayBattle(const ReportRecipe& recipe);
/// Three raiders against the boss 200002, which keeps that many ten-thousandths of its health.
void replayRaid(int bossHealth);
