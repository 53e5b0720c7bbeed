/*
 * Starts the windowed game: Declare binds the options to a Launch, RunProgram parses the command
 * line into it, and PlayInWindow plays with the result.
 */
#include "app/command_line.h"
#include "app/windowed_game.h"
#include "platform/gettext_locale.h"

namespace tarnwick {
namespace {

void Declare(CLI::App& options, Launch& launch) {
  options.name("tarnwick");
  options.description("Tarnwick: find the way out of the frozen tower.");
  options.set_version_flag("--version", "Tarnwick " TARNWICK_VERSION);
  // Set before parsing and bound to no option, so the command line cannot change it.
  launch.localeName = PreferredLocaleName();
  AddSizeOption(options, launch, "The window's size (default: portrait, to fit the display)");
  AddFolderOption(options, "--data-dir", launch.data,
                  "Where the saved game is kept (default: $XDG_DATA_HOME/tarnwick)");
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
  return tarnwick::RunProgram(argc, argv, tarnwick::Declare, tarnwick::PlayInWindow);
}
