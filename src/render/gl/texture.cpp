#include "render/gl/texture.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tarnwick {
namespace {

Bitmap Premultiplied(Bitmap bitmap) {
  std::vector<uint8_t>& pixels = bitmap.pixels;
  for (size_t i = 0; i < pixels.size(); i += Bitmap::kChannels) {
    const int alpha = pixels[i + 3];
    if (alpha == 255) continue;
    for (size_t channel = i; channel < i + 3; ++channel)
      pixels[channel] = (pixels[channel] * alpha + 127) / 255;
  }
  return bitmap;
}

/// Each pixel the mean of a square of four, as the card's own mipmaps are. An odd last row or column is left
/// out.
Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half = Bitmap::Blank(glm::max(bitmap.size / 2, Size(1)));
  const Size last = bitmap.size - 1;
  constexpr int kChannels = Bitmap::kChannels;
  for (int y = 0; y < half.size.y; ++y) {
    const uint8_t* top = bitmap.At(0, std::min(2 * y, last.y));
    const uint8_t* bottom = bitmap.At(0, std::min(2 * y + 1, last.y));
    uint8_t* out = half.At(0, y);
    for (int x = 0; x < half.size.x; ++x) {
      const int left = std::min(2 * x, last.x) * kChannels;
      const int right = std::min(2 * x + 1, last.x) * kChannels;
      for (int c = 0; c < kChannels; ++c) {
        const int sum = top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c];
        out[x * kChannels + c] = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

/// A threshold for each pixel of a 4x4 square, in 32nds of a step, so that a flat colour between two steps
/// comes out as a fine mix of both in the right proportion.
int DitherThreshold(int x, int y) {
  constexpr std::array<int, 16> kOrder{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
  return 2 * kOrder[(y % 4) * 4 + x % 4] + 1;
}

/// A channel of 8 bits to `bits`, dithered by a threshold in 32nds of a step: 0 and 255 stay exact.
int Quantized(int value, int bits, int threshold) {
  const int most = (1 << bits) - 1;
  return (value * most + threshold * 255 / 32) / 255;
}

std::vector<uint16_t> Packed565(const Bitmap& bitmap) {
  std::vector<uint16_t> packed(static_cast<size_t>(bitmap.size.x) * bitmap.size.y);
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      const uint8_t* pixel = bitmap.At(x, y);
      const int threshold = DitherThreshold(x, y);
      packed[static_cast<size_t>(y) * bitmap.size.x + x] =
          static_cast<uint16_t>(Quantized(pixel[0], 5, threshold) << 11 |
                                Quantized(pixel[1], 6, threshold) << 5 | Quantized(pixel[2], 5, threshold));
    }
  }
  return packed;
}

// Blending two mipmaps doubles the cost of a look-up on a software renderer, and blurs more.
void Apply(Sampling sampling) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(sampling.wrapAcross));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(sampling.wrapDown));
}

bool Covers(Size level, Vec2 shown) { return !glm::any(glm::lessThan(Vec2(level), shown)); }

}  // namespace

TextureLevels LevelsOf(Bitmap bitmap, bool mipmaps, Vec2 shown) {
  const Size pictureSize = bitmap.size;
  TextureLevels made{{}, pictureSize};
  made.levels.reserve(std::bit_width(static_cast<unsigned>(glm::max(pictureSize.x, pictureSize.y))));
  made.levels.push_back(Premultiplied(std::move(bitmap)));
  while (mipmaps && made.levels.back().size != Size(1)) {
    made.levels.push_back(Halved(made.levels.back()));
    if (made.levels.size() == 2 && Covers(made.levels.back().size, shown))
      made.levels.erase(made.levels.begin());
  }
  return made;
}

void TextureLevels::PackOpaque() {
  packed.clear();
  for (Bitmap& level : levels) {
    packed.push_back(Packed565(level));
    level.pixels = {};
  }
}

size_t TextureLevels::Bytes() const {
  const size_t perTexel = packed.empty() ? Bitmap::kChannels : sizeof(uint16_t);
  size_t bytes = 0;
  for (const Bitmap& level : levels) bytes += static_cast<size_t>(level.size.x) * level.size.y * perTexel;
  return bytes;
}

Texture::Texture(const TextureLevels& levels, Sampling sampling) : m_Size(levels.pictureSize) {
  Bind();
  // Storage for all levels at once, which the driver need not copy again into one piece before it draws.
  const Size finest = levels.levels.at(0).size;
  const bool packed = !levels.packed.empty();
  glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.levels.size()), packed ? GL_RGB565 : GL_RGBA8,
                 finest.x, finest.y);
  // Rows of 16-bit pixels need not start on four bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, packed ? 2 : 4);
  for (size_t level = 0; level < levels.levels.size(); ++level) {
    const Size size = levels.levels[level].size;
    if (packed) {
      glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, size.x, size.y, GL_RGB,
                      GL_UNSIGNED_SHORT_5_6_5, levels.packed[level].data());
    } else {
      glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, size.x, size.y, GL_RGBA,
                      GL_UNSIGNED_BYTE, levels.levels[level].pixels.data());
    }
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  Apply(sampling);
}

Texture::Texture(Size size, GLenum format) : m_Size(size) {
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  Apply({});
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, m_Name.Get());
}

}  // namespace tarnwick
