#pragma once

#include <string>

/// The game as its host sees it. The host sets up the writable folder, the settings, the frame size and an `Activity`,
/// makes one of these, and then runs the director's frames.
class Application {
 public:
  static constexpr const char* kName = "Corvane";

  /// Starts the title scene. `versionBase` is the address of the folder that holds the version files.
  explicit Application(std::string versionBase);
  /// Ends the scene, and the threads and connections that the game started.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  void enterBackground();
  void enterForeground();

  /// Ends in a slash.
  [[nodiscard]] static const std::string& versionBase() { return versionBase_; }

 private:
  static inline std::string versionBase_;
};
