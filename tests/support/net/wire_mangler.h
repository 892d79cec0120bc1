#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

/// Troubles what the server says to the game, from a seed: while it lives, some replies to commands and some pushes
/// and chat messages are lost, held back, cut short or given values of the wrong type. A lost reply is one whose
/// command the server did run. Game thread only; one at a time.
class WireMangler {
 public:
  struct Counts {
    int replies = 0;
    int pushes = 0;
    int dropped = 0;
    int delayed = 0;
    int truncated = 0;
    int retyped = 0;
  };

  explicit WireMangler(uint32_t seed);
  WireMangler(const WireMangler&) = delete;
  WireMangler& operator=(const WireMangler&) = delete;
  /// What is still held back is never delivered.
  ~WireMangler();

  /// Delivers what was held back and is due by the game's clock. Once a frame.
  void deliverDue();
  [[nodiscard]] const Counts& counts() const { return counts_; }
  /// What became of the latest message, for a report.
  [[nodiscard]] const std::string& lastChange() const { return lastChange_; }

 private:
  enum class Fate { Pass, Drop, Delay, Truncate, Retype };

  struct Held {
    int64_t dueMilliseconds;
    std::function<void()> deliver;
  };

  Fate chooseFate();
  void hold(std::function<void()> deliver);
  void onReply(const engine::HttpResponse& response, const std::function<void(const engine::HttpResponse&)>& done);
  std::optional<std::string> onArrival(std::string_view event, std::string text);
  /// Cut or retyped text, as the fate says.
  std::string damaged(Fate fate, std::string text);
  std::string retyped(const std::string& text);
  uint32_t below(uint32_t bound) { return bound == 0 ? 0 : random_() % bound; }

  std::mt19937 random_;
  std::unique_ptr<engine::HttpClient> http_;
  std::vector<Held> held_;
  Counts counts_;
  std::string lastChange_;
};
