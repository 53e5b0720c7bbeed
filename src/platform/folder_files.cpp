/*
 * Reads, writes and deletes whole files by their name within the folder. A failed read gives
 * nullopt without a word, while a failed write or delete is logged.
 */
#include "platform/folder_files.h"

#include <glib.h>

#include "engine/base/log.h"
#include "platform/owned.h"

namespace tarnwick {

bool FolderFiles::Exists(std::string_view name) const {
  std::error_code error;
  return std::filesystem::is_regular_file(m_Folder / name, error);
}

std::optional<std::string> FolderFiles::Read(std::string_view name) const {
  char* bytes = nullptr;
  gsize size = 0;
  if (!g_file_get_contents(PathOf(name).c_str(), &bytes, &size, nullptr)) return std::nullopt;
  // GLib allocated the buffer, so g_free must release it once the string has its copy. The
  // explicit size keeps zero bytes within the file.
  const Owned<char, g_free> owned(bytes);
  return std::string(bytes, size);
}

bool FolderFiles::Write(std::string_view name, std::string_view bytes) {
  GError* error = nullptr;
  // GLib writes beside the file and renames.
  if (g_file_set_contents(PathOf(name).c_str(), bytes.data(), std::ssize(bytes), &error)) return true;
  LogWarning("cannot write {}: {}", PathOf(name), error->message);
  g_error_free(error);
  return false;
}

void FolderFiles::Delete(std::string_view name) {
  std::error_code error;
  std::filesystem::remove(m_Folder / name, error);
  // A file that was not there is no error, so deleting twice is quiet.
  if (error) LogWarning("cannot delete {}: {}", PathOf(name), error.message());
}

}  // namespace tarnwick
