/*
 * Checks that the given folder exists, has PatchFolder write its list and prints the returned
 * number; an exception becomes a message on stderr and a failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "server/patch_folder.h"

int main(int argc, char** argv) {
  std::string folder;
  CLI::App flags{"Writes update.xml for a folder of patch files, each under the path by which the game opens it."};
  flags.add_option("folder", folder, "For the local server: patch/ in its data folder")
      ->required()
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(flags, argc, argv);

  try {
    fmt::print("Files listed: {}\n", server::PatchFolder{folder}.writeList());
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
