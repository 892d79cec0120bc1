#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/audio/audio.h"
#include "engine/platform/desktop.h"
#include "engine/platform/window.h"
#include "engine/storage/files.h"
#include "engine/storage/key_value_store.h"
#include "host/desktop_activity.h"
#include "server/local_server.h"
#include "server/store/folder_lock.h"

namespace {

constexpr int kSmallestSide = 180;
constexpr int kLargestSide = 8192;

struct Options {
  std::filesystem::path dataDir = engine::userDataDir("corvane");
  /// Empty for the embedded server.
  std::string server;
  std::pair<int, int> size{1280, 720};
  engine::RendererOptions renderer;
};

/// Holds the sound card, if there is one.
struct SoundCard {
  SoundCard() { engine::Audio::instance().open(); }
  ~SoundCard() { engine::Audio::instance().close(); }
};

void play(const Options& options) {
  const std::filesystem::path dataDir = std::filesystem::absolute(options.dataDir);
  const server::FolderLock lock{dataDir};
  engine::Files::instance().setWritablePath(dataDir);
  engine::KeyValueStore::instance().open(dataDir / engine::KeyValueStore::kFileName);

  std::optional<server::LocalServer> embedded;
  if (options.server.empty())
    embedded.emplace(server::ServerOptions{.dataDir = dataDir / "server", .givesMemoryBack = false});

  engine::Window window{Application::kName, {options.size.first, options.size.second}, options.renderer};
  const SoundCard sound;
  DesktopActivity activity;
  Application game{embedded ? embedded->versionBase() : options.server};
  window.onMinimized = [&] { game.enterBackground(); };
  window.onRestored = [&] { game.enterForeground(); };
  window.run();
}

/// Reads the flags and plays until the window closes; the exit status.
int run(int argc, char** argv) {
  Options options;
  CLI::App flags{"Corvane: win back the city's schoolyards. Click to touch, turn the wheel to zoom, Escape goes back."};
  flags.set_version_flag("--version", CORVANE_VERSION);
  flags.add_option("--data-dir", options.dataDir, "Where settings, patches and the embedded server's world are saved")
      ->type_name("DIR")
      ->capture_default_str();
  flags
      .add_option("--server", options.server, "The address that corvane-server prints; without it, the embedded server")
      ->type_name("URL");
  flags.add_option("--size", options.size, "The window's size in pixels")
      ->delimiter('x')
      ->check(CLI::Range(kSmallestSide, kLargestSide).description(""))
      ->type_name("WxH")
      ->default_str("1280x720");
  std::vector<std::string> without;
  flags.add_option("--render-without", without, "Shortcuts of the renderer to switch off where it takes them")
      ->delimiter(',')
      ->check(
          CLI::IsMember(std::vector<std::string>(std::begin(engine::kShortcutNames), std::end(engine::kShortcutNames))))
      ->type_name("NAME,...");
  CLI11_PARSE(flags, argc, argv);
  for (const std::string& name : without) (void)engine::switchOff(options.renderer, name);
  play(options);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    // A player who started the game from a launcher sees no terminal.
    std::fprintf(stderr, "%s\n", error.what());
    engine::desktop::showErrorBox("Corvane cannot start", error.what());
    return EXIT_FAILURE;
  }
}
