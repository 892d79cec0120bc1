#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The one place that hears of content that is missing or damaged. The game carries on quietly; the log gets a line,
/// and a test fails. Usable from any thread.
namespace engine::diagnostics {

enum class Kind { Node, Picture, String, Animation, Sound, Message, Layout, Skeleton, Shader, Font, File, Data };

struct Miss {
  Kind kind;
  std::string name;
  /// Where it was looked for, or what is wrong with it.
  std::string detail;

  /// As in: picture "hud/coin.png": not a PNG
  [[nodiscard]] std::string describe() const;
  bool operator==(const Miss&) const = default;
};

/// Records and logs a miss, unless the same one is on record already. Past a few hundred distinct ones, misses are
/// only counted until the next `take`.
void report(Kind kind, std::string_view name, std::string_view detail = {});

/// The misses on record, oldest first, and last one that counts those not kept; the record is emptied.
[[nodiscard]] std::vector<Miss> take();

}  // namespace engine::diagnostics
