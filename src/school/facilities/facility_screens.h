#pragma once

class LobbyScreens;

/// The research, warehouse, cafeteria and jeweller screens, and the popup that presents a dish.
void registerFacilityScreens(LobbyScreens& screens);
