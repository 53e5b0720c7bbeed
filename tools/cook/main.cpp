/*
 * Starts the cook from the command line: RunProgram gets one function that declares the options
 * and one that works on the folders they fill.
 */
#include "app/command_line.h"
#include "cook/cook.h"

namespace tarnwick::cook {
namespace {

void Declare(CLI::App& options, Folders& folders) {
  options.name("tarnwick-cook");
  options.description("Cooks the content of Tarnwick into its assets, as far as it has changed.");
  options.add_option("content", folders.content, "The content folder")->required();
  options.add_option("assets", folders.assets, "The folder to cook into")->required();
  // With neither option nor variable the path stays empty, and the shelves work without a cache.
  options.add_option("--cache", folders.cache, "A folder of cooked files that several checkouts may share")
      ->envname("TARNWICK_COOK_CACHE");
}

void Cook(const Folders& folders) { CookAssets(folders); }

}  // namespace
}  // namespace tarnwick::cook

int main(int argc, char** argv) {
  return tarnwick::RunProgram(argc, argv, tarnwick::cook::Declare, tarnwick::cook::Cook);
}
