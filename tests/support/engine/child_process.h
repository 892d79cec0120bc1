#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

/// A program that a test runs beside itself. It is killed when this goes, or when the test's process dies.
class ChildProcess {
 public:
  /// The program, found on the PATH unless it is a path, and its arguments.
  using Command = std::vector<std::string>;

  explicit ChildProcess(Command command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// The path of another of the build's programs.
  [[nodiscard]] static std::string sibling(const std::string& name);

  /// Waits for the next line of its output or errors; empty when it has ended.
  std::string readLine();
  /// Waits for the end of its output.
  std::string readAll();
  /// The exit code, or -1 when a signal ended it.
  int wait();
  /// Without warning; returns when it is gone.
  void kill();

 private:
  pid_t pid_ = 0;
  FILE* output_ = nullptr;
};
