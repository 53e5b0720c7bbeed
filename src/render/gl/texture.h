#pragma once

#include "engine/base/bitmap.h"
#include "render/gl/gl_name.h"

namespace tarnwick {

/// How a texture is read between and beyond its pixels.
struct Sampling {
  bool mipmaps = false;
  GLenum wrapAcross = GL_CLAMP_TO_EDGE;
  GLenum wrapDown = GL_CLAMP_TO_EDGE;
};

/// A picture on the graphics card, with alpha multiplied in. (0, 0) is a bitmap's top left.
class Texture {
 public:
  explicit Texture(const Bitmap& bitmap, Sampling sampling = {});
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
