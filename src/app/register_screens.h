#pragma once

/// Has every folder lend its screens to the scene layers, which include none of them. Safe to run again.
void registerScreens();
