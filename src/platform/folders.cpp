/*
 * Locates the player's folder and the shipped ones, and makes temporary ones that last as long as
 * their object.
 */
#include "platform/folders.h"

#include <SDL.h>
#include <glib.h>

#include "platform/owned.h"

namespace tarnwick {

namespace fs = std::filesystem;

fs::path UserDataFolder() {
  const Owned<char, SDL_free> folder(SDL_GetPrefPath("", "tarnwick"));
  if (!folder) throw std::runtime_error(std::string("no data folder: ") + SDL_GetError());
  return folder.get();
}

fs::path ShippedFolder(const fs::path& name) {
  const Owned<char, SDL_free> base(SDL_GetBasePath());
  const fs::path programFolder = base ? base.get() : ".";
  // A program in /usr/bin gives /usr/share/tarnwick/content for "content".
  const fs::path installed = (programFolder / "../share/tarnwick" / name).lexically_normal();
  // If neither exists, the answer is the one beside the program.
  return fs::exists(programFolder / name) || !fs::exists(installed) ? programFolder / name : installed;
}

TemporaryFolder::TemporaryFolder() {
  const Owned<char, g_free> folder(g_dir_make_tmp("tarnwick-XXXXXX", nullptr));
  if (!folder) throw std::runtime_error("cannot make a temporary folder");
  m_Path = folder.get();
}

TemporaryFolder::~TemporaryFolder() {
  // An exception must not leave a destructor, so a failed removal is ignored.
  std::error_code ignored;
  fs::remove_all(m_Path, ignored);
}

}  // namespace tarnwick
