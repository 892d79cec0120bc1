#pragma once

#include <chrono>
#include <functional>

#include "engine/core/game_thread.h"

namespace engine {

/// The `HttpClient` exchanges and socket connects whose outcome has not been posted to the game thread yet.
[[nodiscard]] int exchangesInFlight();

/// For a driver that steps frames faster than real time: call it on the game thread between frames, and the network
/// seems to take no time at all. It blocks until no exchange is in flight and every open socket has made a round
/// trip, so that whatever the server had to say by now is delivered in the next frame. The round trip is an event that
/// asks for an acknowledgement, which the local server gives. False when `limit` (real time) ran out first.
bool settleNetwork(std::chrono::milliseconds limit = std::chrono::seconds{30});

/// Counts as one exchange in flight for as long as it lives.
class ExchangeInFlight {
 public:
  ExchangeInFlight();
  ~ExchangeInFlight();
  ExchangeInFlight(const ExchangeInFlight&) = delete;
  ExchangeInFlight& operator=(const ExchangeInFlight&) = delete;

 private:
  game_thread::PendingWork pending_;
};

/// While it lives, `settleNetwork` calls `start`, which holds an `ExchangeInFlight` until its round trip is over.
/// Game thread only.
class RoundTripSource {
 public:
  explicit RoundTripSource(std::function<void()> start);
  ~RoundTripSource();
  RoundTripSource(const RoundTripSource&) = delete;
  RoundTripSource& operator=(const RoundTripSource&) = delete;

  void start() const { start_(); }

 private:
  std::function<void()> start_;
};

}  // namespace engine
