#pragma once

#include <functional>
#include <memory>

#include "engine/net/http.h"

namespace engine {

/// Runs HTTP exchanges in the background, one after another, and reports each on the game thread.
///
/// Keep the client as a member of whatever its callbacks use: destroying it abandons the unfinished exchanges, and no
/// callback runs afterwards. It may be destroyed from inside one of its own callbacks.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// `done` runs exactly once, in a later frame, whether the exchange succeeded or not. Nothing is ever sent twice.
  void send(HttpRequest request, Callback done);

 private:
  class Worker;
  std::shared_ptr<Worker> worker_;
};

}  // namespace engine
