#pragma once

/// Makes the test program, when it is asked for several tests, start itself once for each. Call it before the tests
/// run; it returns true, so that it can initialise a constant.
bool runEachTestInItsOwnProcess();
