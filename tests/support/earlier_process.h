#pragma once

#include <functional>

/// Runs `run` in a child process before the test goes on, as a game that was played and quit earlier, and says
/// whether it ended without a failure. What it leaves on the disk is what the test may look at after.
bool inEarlierProcess(const std::function<void()>& run);
