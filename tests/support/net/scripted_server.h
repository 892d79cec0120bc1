#pragma once

#include <functional>
#include <string>

#include "engine/net/http.h"

class Driver;

/// Takes the place of HTTP under the command queue while it lives, so that a test can give any answer to a command.
class ScriptedServer {
 public:
  struct Command {
    std::string url;
    /// The script's name, without ".php".
    std::string name;
    std::string body;
  };

  explicit ScriptedServer(Driver& driver);
  ~ScriptedServer();

  /// Whether a command is on its way now.
  [[nodiscard]] bool hasCommand() const { return done_ != nullptr; }

  // Each waits for a command, ends its exchange, and runs the frame in which its callbacks are due.
  Command answer(std::string body);
  Command cutConnection();

 private:
  Command finish(const engine::HttpResponse& response);

  Driver& driver_;
  Command command_;
  std::function<void(const engine::HttpResponse&)> done_;
};
