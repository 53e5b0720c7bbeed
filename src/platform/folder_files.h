/*
 * Maps names to paths in one folder for the file operations, and passes PNG coding, which works on
 * bytes in memory, to free functions.
 */
#pragma once

#include <filesystem>

#include "engine/services/files.h"
#include "platform/png.h"

namespace tarnwick {

/// The files of one folder on the disk.
class FolderFiles : public Files {
 public:
  explicit FolderFiles(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

  // Only joins the two; the file need not exist.
  std::string PathOf(std::string_view name) const override { return m_Folder / name; }
  bool Exists(std::string_view name) const override;
  std::optional<std::string> Read(std::string_view name) const override;
  bool Write(std::string_view name, std::string_view bytes) override;
  void Delete(std::string_view name) override;

  // Without the namespace, the name would find this method and call it forever. The same goes for
  // DecodePng.
  std::string EncodePng(const Bitmap& bitmap) const override { return tarnwick::EncodePng(bitmap); }
  std::optional<Bitmap> DecodePng(std::string_view bytes) const override {
    return tarnwick::DecodePng(bytes);
  }

 private:
  std::filesystem::path m_Folder;
};

}  // namespace tarnwick
