#include "app/command_line.h"
#include "app/windowed_game.h"
#include "platform/gettext_locale.h"

int main(int argc, char** argv) {
  using namespace tarnwick;

  Launch launch{.localeName = PreferredLocaleName()};
  CLI::App options("Tarnwick: find the way out of the frozen tower.", "tarnwick");
  options.set_version_flag("--version", "Tarnwick " TARNWICK_VERSION);
  AddSizeOption(options, launch, "The window's size (default: portrait, to fit the display)");
  AddFolderOption(options, "--data-dir", launch.data,
                  "Where the saved game is kept (default: $XDG_DATA_HOME/tarnwick)");
  return RunProgram(options, argc, argv, [&] { PlayInWindow(launch); });
}
