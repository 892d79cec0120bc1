#pragma once

/// Where a facility's job stands. Only a part-time slot has the last two.
enum class JobState { Idle = 0, Running = 1, Finished = 2, Upgrading = 3, Upgraded = 4 };
