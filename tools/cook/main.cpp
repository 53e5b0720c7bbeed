#include <CLI/CLI.hpp>

#include "cook/pictures.h"
#include "engine/base/log.h"

int main(int argc, char** argv) {
  using namespace tarnwick;

  cook::Folders folders;
  CLI::App options("Cooks the content of Tarnwick into its assets, as far as it has changed.",
                   "tarnwick-cook");
  options.add_option("content", folders.content, "The content folder")->required();
  options.add_option("assets", folders.assets, "The folder to cook into")->required();
  options.add_option("--cache", folders.cache, "A folder of cooked files that several checkouts may share")
      ->envname("TARNWICK_COOK_CACHE");
  CLI11_PARSE(options, argc, argv);
  try {
    cook::CookPictures(folders);
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}
