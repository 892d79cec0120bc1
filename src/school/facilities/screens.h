#pragma once

struct LobbyScreens;

/// The school's facility popups and the ring over its staff.
void registerSchoolScreens(LobbyScreens& screens);
