#include "render/gl/texture.h"

namespace tarnwick {
namespace {

std::vector<uint8_t> Premultiplied(std::vector<uint8_t> pixels) {
  for (size_t i = 0; i < pixels.size(); i += Bitmap::kChannels) {
    const int alpha = pixels[i + 3];
    if (alpha == 255) continue;
    for (size_t channel = i; channel < i + 3; ++channel)
      pixels[channel] = (pixels[channel] * alpha + 127) / 255;
  }
  return pixels;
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

Texture::Texture(const Bitmap& bitmap, Sampling sampling) : m_Size(bitmap.size) {
  Bind();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Size.x, m_Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               Premultiplied(bitmap.pixels).data());
  if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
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
