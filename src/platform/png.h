#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bitmap.h"

namespace tarnwick {

std::string EncodePng(const Bitmap& bitmap);

/// Nothing if the bytes are no PNG picture, or one with a side of more than 8192 pixels.
std::optional<Bitmap> DecodePng(std::string_view bytes);

}  // namespace tarnwick
