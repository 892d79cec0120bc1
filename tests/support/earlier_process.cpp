/*
 * Forks, runs the callback in the child and reads the verdict from its exit status.
 */
#include "support/earlier_process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>

bool inEarlierProcess(const std::function<void()>& run) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      run();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    // Exits with 1 after a failure, without running the exit handlers inherited from the parent.
    std::_Exit(testing::Test::HasFailure());
  }
  int status = -1;
  waitpid(child, &status, 0);
  return status == 0;
}
