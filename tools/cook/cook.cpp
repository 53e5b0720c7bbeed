#include "cook/cook.h"

#include <fstream>

#include "cook/bake.h"
#include "cook/pictures.h"
#include "cook/portraits.h"
#include "engine/content/lua_files.h"
#include "engine/content/packed_templates.h"

namespace tarnwick::cook {
namespace {

// Any change to the content makes them anew, so they are not worth a place in the cache.
void CookTemplates(const Folders& folders) {
  const LuaModules modules = ReadLuaFiles(folders.content);
  const std::string file = PackedTemplatesFile(modules);
  Shelf shelf({.content = folders.content, .assets = folders.assets}, "templates");
  if (!shelf.Reuse(file, HashOf(modules))) {
    shelf.Make(file, HashOf(modules), [&](const std::filesystem::path& output) {
      std::ofstream out(output, std::ios::binary);
      if (!(out << PackTemplates(modules) << std::flush)) throw std::runtime_error("cannot write " + file);
    });
  }
  shelf.Close();
}

}  // namespace

// Each kind is made from those before it.
Work CookAssets(const Folders& folders) {
  const int pictures = CookPictures(folders);
  CookTemplates(folders);
  Stage stage({.content = folders.content, .assets = folders.assets, .size = Size(kLargestPortrait)});
  const int bakes = BakeLight(folders, stage);
  return {pictures, bakes, CookPortraits(folders, stage)};
}

}  // namespace tarnwick::cook
