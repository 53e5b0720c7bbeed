#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bitmap.h"

namespace tarnwick {

std::string EncodePng(const Bitmap& bitmap);

/// Nothing if the bytes are no PNG picture, or one with a side of more than 8192 pixels.
std::optional<Bitmap> DecodePng(std::string_view bytes);

/// Nothing if the file is missing too.
std::optional<Bitmap> LoadPng(const std::filesystem::path& file);

/// Throws std::runtime_error if the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace tarnwick
