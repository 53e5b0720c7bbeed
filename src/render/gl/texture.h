#pragma once

#include <limits>
#include <vector>

#include "engine/base/bitmap.h"
#include "render/gl/gl_name.h"

namespace tarnwick {

/// How a texture is read between and beyond its pixels.
struct Sampling {
  bool mipmaps = false;
  GLenum wrapAcross = GL_CLAMP_TO_EDGE;
  GLenum wrapDown = GL_CLAMP_TO_EDGE;
};

/// A picture made ready for the graphics card on any thread: alpha multiplied in, and each smaller copy down
/// to a pixel made beforehand if it is to have them, since a software renderer makes them slowly.
struct TextureLevels {
  std::vector<Bitmap> levels;  ///< The finest first. Once packed, they keep only their sizes.
  Size pictureSize{0};         ///< Of the picture itself, which may be finer than the finest level kept.
  /// If set, what goes to the card in place of the levels' pixels: each at 16 bits a pixel (see PackOpaque).
  std::vector<std::vector<uint16_t>> packed;

  /// For a picture that lets nothing through: 5 bits of red, 6 of green and 5 of blue, dithered so that
  /// gradients do not band. It halves what the card holds, and a software renderer draws it as fast.
  void PackOpaque();
  /// What the card holds of them.
  size_t Bytes() const;
};

/// The levels of a picture shown at most `shown` in size: the finest are left out for as long as the next
/// still covers that, since a smaller screen would never draw them. They are left out as they are made, so
/// that a large picture wanted small never has all its levels in memory at once.
TextureLevels LevelsOf(Bitmap bitmap, bool mipmaps,
                       Vec2 shown = Vec2(std::numeric_limits<float>::infinity()));

/// A picture on the graphics card, with alpha multiplied in. (0, 0) is a bitmap's top left.
class Texture {
 public:
  explicit Texture(Bitmap bitmap, Sampling sampling = {})
      : Texture(LevelsOf(std::move(bitmap), sampling.mipmaps), sampling) {}
  /// The levels must have been made with the sampling's mipmaps. Its extent is the picture's.
  Texture(const TextureLevels& levels, Sampling sampling);
  /// An empty one to draw into.
  Texture(Size size, GLenum format);

  void Bind(int unit = 0) const;
  GLuint Name() const { return m_Name.Get(); }
  Size Extent() const { return m_Size; }

 private:
  TextureName m_Name;
  Size m_Size;
};

}  // namespace tarnwick
