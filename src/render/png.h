#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/bitmap.h"

namespace tarnwick {

std::optional<Bitmap> LoadPng(const std::filesystem::path& file);

/// Throws std::runtime_error if the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace tarnwick
