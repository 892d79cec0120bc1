/*
 * Runs requests one at a time on a worker thread and brings the results back to the game thread.
 * `send` queues the callback and the request separately; `run` transfers the requests in order and
 * posts each response, and `finish` gives it to the oldest callback. That pairing holds only while
 * there is one thread and one response per request.
 */
#include "engine/net/http_client.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/game_thread.h"
#include "engine/net/network_activity.h"

namespace engine {

class HttpClient::Worker : public std::enable_shared_from_this<Worker> {
 public:
  void send(HttpRequest request, Callback done) {
    callbacks_.push_back(std::move(done));
    if (!thread_.joinable()) thread_ = std::jthread{[this](const std::stop_token& stop) { run(stop); }};
    const std::lock_guard lock{mutex_};
    waiting_.push_back({std::move(request)});
    arrived_.notify_one();
  }

  void dropCallbacks() { callbacks_.clear(); }

 private:
  struct Exchange {
    HttpRequest request;
    // It lives from `send` until the response has been posted, so it covers the wait in the queue
    // too.
    std::unique_ptr<ExchangeInFlight> inFlight = std::make_unique<ExchangeInFlight>();
  };

  void run(const std::stop_token& stop) {
    // A stop request also breaks off the transfer in progress, so joining the thread need not wait
    // for its timeout.
    const HttpObserver untilStopped{.onProgress = [&](int64_t, int64_t) { return !stop.stop_requested(); }};
    while (const auto exchange = next(stop)) {
      game_thread::post([weak = weak_from_this(), response = httpTransfer(exchange->request, untilStopped)] {
        if (const auto self = weak.lock()) self->finish(response);
      });
    }
  }

  std::optional<Exchange> next(const std::stop_token& stop) {
    std::unique_lock lock{mutex_};
    arrived_.wait(lock, stop, [this] { return !waiting_.empty(); });
    // A stop wins over requests that are still waiting; those are abandoned.
    if (stop.stop_requested()) return std::nullopt;
    auto exchange = std::move(waiting_.front());
    waiting_.pop_front();
    return exchange;
  }

  void finish(const HttpResponse& response) {
    if (callbacks_.empty()) return;
    const Callback done = std::move(callbacks_.front());
    // The callback is taken out of the queue before it runs, since it may send again or destroy
    // the client.
    callbacks_.pop_front();
    done(response);
  }

  /// They never leave the game thread; the exchanges end in the same order.
  std::deque<Callback> callbacks_;
  std::mutex mutex_;
  std::condition_variable_any arrived_;
  std::deque<Exchange> waiting_;
  // Declared last and so destroyed first: it stops and joins the thread while the queue and mutex
  // still exist.
  std::jthread thread_;
};

HttpClient::HttpClient() : worker_{std::make_shared<Worker>()} {}

HttpClient::~HttpClient() {
  // A posted response may briefly keep the worker alive, so dropping the pointer alone would not
  // silence the callbacks.
  worker_->dropCallbacks();
}

void HttpClient::send(HttpRequest request, Callback done) {
  worker_->send(std::move(request), std::move(done));
}

}  // namespace engine
