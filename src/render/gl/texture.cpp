#include "render/gl/texture.h"

#include <algorithm>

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

// Blending two mipmaps doubles the cost of a look-up on a software renderer, and blurs more.
void Apply(Sampling sampling) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(sampling.wrapAcross));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(sampling.wrapDown));
}

}  // namespace

TextureLevels LevelsOf(const Bitmap& bitmap, bool mipmaps) {
  TextureLevels made{{Premultiplied(bitmap)}, bitmap.size};
  while (mipmaps && made.levels.back().size != Size(1)) made.levels.push_back(Halved(made.levels.back()));
  return made;
}

void TextureLevels::DropFinerThan(Vec2 shown) {
  const auto finer = std::ranges::find_if(levels.begin() + 1, levels.end(), [&](const Bitmap& level) {
    return glm::any(glm::lessThan(Vec2(level.size), shown));
  });
  levels.erase(levels.begin(), finer - 1);
}

Texture::Texture(const TextureLevels& levels, Sampling sampling) : m_Size(levels.pictureSize) {
  Bind();
  // Storage for all levels at once, which the driver need not copy again into one piece before it draws.
  const Size finest = levels.levels.at(0).size;
  glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.levels.size()), GL_RGBA8, finest.x, finest.y);
  for (size_t level = 0; level < levels.levels.size(); ++level) {
    const Bitmap& pixels = levels.levels[level];
    glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, pixels.size.x, pixels.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.pixels.data());
  }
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
