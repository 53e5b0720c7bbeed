#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace tarnwick {

/// Writes a file, and makes the folders above it.
inline void WriteFile(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

}  // namespace tarnwick
