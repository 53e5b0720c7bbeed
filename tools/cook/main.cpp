#include "app/command_line.h"
#include "cook/cook.h"

int main(int argc, char** argv) {
  using namespace tarnwick;

  cook::Folders folders;
  CLI::App options("Cooks the content of Tarnwick into its assets, as far as it has changed.",
                   "tarnwick-cook");
  options.add_option("content", folders.content, "The content folder")->required();
  options.add_option("assets", folders.assets, "The folder to cook into")->required();
  options.add_option("--cache", folders.cache, "A folder of cooked files that several checkouts may share")
      ->envname("TARNWICK_COOK_CACHE");
  return RunProgram(options, argc, argv, [&] { cook::CookAssets(folders); });
}
