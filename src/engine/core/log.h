#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

/// Lines on standard error. Usable from any thread.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

/// Lines below the threshold are dropped. It starts at `Info`, or at `Debug` when CORVANE_DEBUG is set.
void setThreshold(Level level);
[[nodiscard]] bool isEnabled(Level level);
void write(Level level, std::string_view line);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
  if (isEnabled(Level::Debug)) write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
