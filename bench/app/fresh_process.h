#pragma once

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <type_traits>

/// Runs `measure` in a child process and gives what it returned, or nothing when the child did not get to the end.
/// The game starts once in a process, so each measurement of a whole game needs a fresh one.
template <class Measure, class Figures = std::invoke_result_t<Measure>>
requires std::is_trivially_copyable_v<Figures> std::optional<Figures> inFreshProcess(Measure measure) {
  int ends[2];
  if (pipe(ends) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    const Figures figures = measure();
    std::_Exit(write(ends[1], &figures, sizeof figures) != sizeof figures);
  }
  close(ends[1]);
  Figures figures{};
  const bool measured = child > 0 && read(ends[0], &figures, sizeof figures) == sizeof figures;
  close(ends[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return measured ? std::optional{figures} : std::nullopt;
}
