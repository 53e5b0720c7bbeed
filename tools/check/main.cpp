/*
 * Command-line front of the content check: it logs each fault as an error and turns a nonzero
 * error count into an exception.
 */
#include "app/command_line.h"
#include "app/components.h"
#include "check/content_check.h"

namespace tarnwick::check {
namespace {

void Check(const Launch& launch) {
  for (const std::string& fault : FindFaults(launch, GameComponents())) LogError("{}", fault);
  // The verdict rests on LoggedErrorCount, not on the length of the returned list, so the success
  // line is reached only when that count is zero.
  if (const int count = LoggedErrorCount(); count > 0)
    throw std::runtime_error(fmt::format("faults in the content: {}", count));
  LogInfo("the content is sound");
}

void Declare(CLI::App& options, Launch& launch) {
  options.name("tarnwick-check");
  options.description("Builds all of Tarnwick's content and reports whatever does not resolve.");
  AddFolderOption(options, "--content", launch.content, "Other content than the game's own");
}

}  // namespace
}  // namespace tarnwick::check

int main(int argc, char** argv) {
  return tarnwick::RunProgram(argc, argv, tarnwick::check::Declare, tarnwick::check::Check);
}
