#include "engine/core/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace engine::log {
namespace {

std::atomic<Level>& threshold() {
  static std::atomic<Level> level = std::getenv("CORVANE_DEBUG") ? Level::Debug : Level::Info;
  return level;
}

}  // namespace

void setThreshold(Level level) {
  threshold() = level;
}

bool isEnabled(Level level) {
  return level >= threshold().load();
}

void write(Level level, std::string_view line) {
  if (!isEnabled(level)) return;
  constexpr std::array kLabels{"debug", "info", "warning", "error"};
  // One call, so that the lines of several threads do not mix.
  const std::string text = fmt::format("{}: {}\n", kLabels[static_cast<size_t>(level)], line);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace engine::log
