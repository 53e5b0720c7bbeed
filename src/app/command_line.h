#pragma once

#include <CLI/CLI.hpp>
#include <functional>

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

/// Reads the command line and runs the program. Whatever is thrown becomes one line in the log and a failing
/// exit code.
inline int RunProgram(CLI::App& options, int argc, char** argv, const std::function<void()>& program) {
  try {
    options.parse(argc, argv);
    program();
    return EXIT_SUCCESS;
  } catch (const CLI::ParseError& error) {
    return options.exit(error);
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace tarnwick
