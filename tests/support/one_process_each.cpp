/*
 * Makes the test program run itself again once for each selected test. A listener acts at the
 * start of the program, before any test: it starts one child after another, each with a filter
 * that names one test, then ends the parent with the combined result.
 */
#include "support/one_process_each.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<std::string> selectedTests(const testing::UnitTest& all) {
  std::vector<std::string> names;
  for (int suiteIndex = 0; suiteIndex < all.total_test_suite_count(); ++suiteIndex) {
    const testing::TestSuite& suite = *all.GetTestSuite(suiteIndex);
    for (int index = 0; index < suite.total_test_count(); ++index) {
      const testing::TestInfo& test = *suite.GetTestInfo(index);
      if (test.should_run()) names.push_back(fmt::format("{}.{}", suite.name(), test.name()));
    }
  }
  return names;
}

bool passesAlone(const std::string& test) {
  const std::string filter = "--gtest_filter=" + test;
  // Flushed before the fork, so that the parent's lines come out ahead of the child's.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    execl("/proc/self/exe", "test", filter.c_str(), "--gtest_brief=1", nullptr);
    // Reached only when `execl` fails; the child then leaves at once, without running the exit
    // handlers it shares with the parent.
    std::_Exit(EXIT_FAILURE);
  }
  int status = 0;
  // A failed fork, a child killed by a signal and a non-zero exit code all count as failure.
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class Splitter : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& all) override {
    const std::vector<std::string> tests = selectedTests(all);
    // This ends the recursion: a child has a single test selected, so it returns here and
    // GoogleTest runs that test as usual.
    if (tests.size() < 2) return;

    std::vector<std::string> failed;
    for (const std::string& test : tests) {
      fmt::print("[ RUN      ] {}\n", test);
      if (!passesAlone(test)) failed.push_back(test);
    }
    fmt::print("\n{} of {} tests passed, each in its own process.\n", tests.size() - failed.size(), tests.size());
    for (const std::string& test : failed) fmt::print("[  FAILED  ] {}\n", test);
    std::fflush(stdout);
    // Leaving here keeps the parent from running the tests again itself. `_Exit` need not flush
    // stdio, hence the flush above.
    std::_Exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
  }
};

}  // namespace

// Call it before the tests start, as the splitter acts on the start event. GoogleTest's listener
// list takes ownership of the splitter.
bool runEachTestInItsOwnProcess() {
  testing::UnitTest::GetInstance()->listeners().Append(new Splitter);
  return true;
}
