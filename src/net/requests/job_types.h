#pragma once

/// The "type" of a command that starts a timed job.
enum class JobStart {
  Timed = 1,
  AtOnce = 2,  ///< For gems.
};

/// The "type" of a command that ends one.
enum class JobFinish {
  Cancel = 0,
  WhenDue = 1,  ///< Also in its free last minutes.
  WithGems = 2,
};
