#pragma once

#include "ui/framework/base/game_ui.h"

/// The common base of the rows of the work-status board: titles, idle rows, rest rows and running jobs.
class GameInfoListCell : public CGameUI {};
