/*
 * Starts the driver: Declare ties the command line's options to the fields of a Launch, and Drive
 * builds the game from it and serves standard input until that ends.
 */
#include <iostream>

#include "app/command_line.h"
#include "driver/commands.h"
#include "driver/driver.h"

namespace tarnwick::driver {
namespace {

// Built from kCommands, so a new row there shows up in the help by itself.
std::string CommandList() {
  std::string list = "Commands, one a line on standard input:";
  for (const Command& command : kCommands) list += fmt::format("\n  {} {}", command.name, command.parameters);
  return list;
}

void Drive(const Launch& launch) {
  WindowlessGame game(launch);
  // Settles before the first line is read, so that no command has to wait for the start.
  game.Settle();
  Serve(game, std::cin, std::cout);
}

// The options keep references to launch and write to it during parsing, so it must outlive them.
void Declare(CLI::App& options, Launch& launch) {
  options.name("tarnwick-driver");
  options.description("Plays Tarnwick without a window, and answers each command with a line of JSON.");
  options.footer(CommandList());
  AddSizeOption(options, launch, "The screen's size (default: 540x960)");
  AddFolderOption(options, "--data-dir", launch.data,
                  "Where the saved game is kept (default: a temporary folder)");
  AddFolderOption(options, "--content", launch.content, "Other content than the game's own");
  options.add_option("--language", launch.localeName, "The system's language (default: en)")
      ->type_name("CODE");
  options.add_flag("--debug", launch.debug, "Switch the developer tools on");
}

}  // namespace
}  // namespace tarnwick::driver

int main(int argc, char** argv) {
  return tarnwick::RunProgram(argc, argv, tarnwick::driver::Declare, tarnwick::driver::Drive);
}
