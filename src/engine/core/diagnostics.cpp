#include "engine/core/diagnostics.h"

#include <algorithm>
#include <mutex>

#include "engine/core/log.h"

namespace engine::diagnostics {
namespace {

std::mutex recordMutex;
std::vector<Miss> record;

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
  if (std::ranges::find(record, miss) != record.end()) return;
  log::write(log::Level::Warning, miss.describe());
  record.push_back(std::move(miss));
}

std::vector<Miss> take() {
  const std::lock_guard lock(recordMutex);
  return std::exchange(record, {});
}

}  // namespace engine::diagnostics
