#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace tarnwick {

/// A picture in memory: four bytes a pixel (red, green, blue, alpha not multiplied in), top row first.
struct Bitmap {
  static constexpr int kChannels = 4;

  Size size{0};
  std::vector<uint8_t> pixels;

  /// A wholly transparent picture.
  static Bitmap Blank(Size size) {
    return {size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * kChannels)};
  }

  bool IsEmpty() const { return pixels.empty(); }
  int RowBytes() const { return size.x * kChannels; }
  uint8_t* At(int x, int y) { return pixels.data() + y * RowBytes() + x * kChannels; }
  const uint8_t* At(int x, int y) const { return pixels.data() + y * RowBytes() + x * kChannels; }
  bool operator==(const Bitmap&) const = default;
};

}  // namespace tarnwick
