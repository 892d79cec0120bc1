#pragma once

#include "common/scene_steps.h"

enum class WaveScene { Loading, Relogin };

/// Sends one of the four waves of commands that fetch the player's state. When all its commands are answered, the
/// network layer moves the scene to the next wave, or after the last to the lobby.
void sendStartUpWave(LoadingStep wave, WaveScene scene);
