#pragma once

#include <fmt/format.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class Label;
class TextField;
}  // namespace engine

/// A developer's console over half the window, centred on its position. The game never shows it: add it to a scene.
class NConsole : public engine::Node {
 public:
  static constexpr size_t kVisibleLines = 20;

  /// The one console, made on first use. It starts hidden.
  static NConsole* GetInstance();

  bool init() override;

  /// Showing it also takes the keyboard.
  void ShowConsole(bool show);
  void ShowInput(bool show);

  /// Runs a line: a command's name, in any case, and its parameter.
  void Enter(std::string_view line);
  void Command(std::string_view command, std::string_view parameter);

  /// What stands before the first blank, and what follows it.
  [[nodiscard]] static std::string getCommand(std::string_view line);
  [[nodiscard]] static std::string getParameter(std::string_view line);
  /// The word of that number, where 1 is the command; the whole line for 0.
  [[nodiscard]] static std::string getParameter(std::string_view line, int number);

  /// Adds a line at the top.
  template <class... Args>
  void Output(fmt::format_string<Args...> format, Args&&... args) {
    addLine(fmt::format(format, std::forward<Args>(args)...));
  }

 private:
  void addLine(std::string line);
  void DrawOutput();

  std::deque<std::string> output_;
  std::vector<std::string> entered_;
  /// By name in upper case.
  std::map<std::string, std::function<void(std::string_view parameter)>> commands_;
  engine::TextField* input_ = nullptr;
  std::array<engine::Label*, kVisibleLines> labels_{};
};
