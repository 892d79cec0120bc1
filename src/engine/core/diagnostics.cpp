/*
 * Keeps one list of misses behind a mutex: `report` adds to it and logs, and `take` moves it out
 * and starts afresh. A counter under the same mutex stands for what came once the list was full.
 * Lines are logged while the mutex is held, so they appear in the order of the record.
 */
#include "engine/core/diagnostics.h"

#include <algorithm>
#include <mutex>

#include "engine/core/log.h"

namespace engine::diagnostics {
namespace {

/// Distinct misses kept; past them, misses are only counted, so that a flood of names cannot fill the memory.
constexpr size_t kMaxKept = 256;

std::mutex recordMutex;
std::vector<Miss> record;
size_t notKept = 0;

std::string_view nameOf(Kind kind) {
  switch (kind) {
    case Kind::Node: return "node";
    case Kind::Picture: return "picture";
    case Kind::String: return "string";
    case Kind::Animation: return "animation";
    case Kind::Sound: return "sound";
    case Kind::Message: return "message";
    case Kind::Layout: return "layout";
    case Kind::Skeleton: return "skeleton";
    case Kind::Shader: return "shader";
    case Kind::Font: return "font";
    case Kind::File: return "file";
    case Kind::Data: return "data";
  }
  return "content";
}

}  // namespace

std::string Miss::describe() const {
  return fmt::format("{} \"{}\": {}", nameOf(kind), name, detail.empty() ? "missing" : detail);
}

void report(Kind kind, std::string_view name, std::string_view detail) {
  Miss miss{kind, std::string(name), std::string(detail)};
  const std::lock_guard lock(recordMutex);
  // Looked up before the limit is checked, so that a repeat of a kept miss is not counted; a
  // repeat of one that was not kept is.
  if (std::ranges::find(record, miss) != record.end()) return;
  if (record.size() >= kMaxKept) {
    if (notKept++ == 0) log::write(log::Level::Warning, "More misses than can be kept; they are only counted now");
    return;
  }
  log::write(log::Level::Warning, miss.describe());
  record.push_back(std::move(miss));
}

std::vector<Miss> take() {
  const std::lock_guard lock(recordMutex);
  if (notKept > 0) {
    // This entry may be the 257th: the limit binds only `report`.
    record.push_back({Kind::Data, "diagnostics", fmt::format("{} more misses were not kept", notKept)});
    notKept = 0;
  }
  return std::exchange(record, {});
}

}  // namespace engine::diagnostics
