#pragma once

#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "engine/base/log.h"

namespace tarnwick {

inline void AddSizeOption(CLI::App& options, Launch& launch, const std::string& help) {
  const auto read = [&launch](const std::string& text) { launch.size = ParseSize(text); };
  options.add_option_function<std::string>("--size", read, help)->type_name("WxH");
}

inline void AddFolderOption(CLI::App& options, const std::string& name, std::filesystem::path& folder,
                            const std::string& help) {
  options.add_option(name, folder, help)->type_name("DIR");
}

/// Runs a program: `declare` names it and lists its options, which the command line fills in, and `run` does
/// the work. Whatever is thrown becomes one line in the log and a failing exit code.
template <class Settings>
int RunProgram(int argc, char** argv, void (*declare)(CLI::App&, Settings&), void (*run)(const Settings&)) {
  try {
    Settings settings;
    CLI::App options;
    declare(options, settings);
    try {
      options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
      return options.exit(error);
    }
    run(settings);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace tarnwick
