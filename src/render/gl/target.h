#pragma once

#include "engine/math/bounds.h"
#include "render/gl/texture.h"

namespace tarnwick {

/// Something to draw into.
class Target {
 public:
  /// Draws within the area from now on; it is given in pixels from the bottom left.
  void Use(Rect area) const;
  /// Copying from samples gives each pixel their mean, or for depth one of them.
  void CopyTo(GLuint framebuffer, Rect area, GLbitfield buffers = GL_COLOR_BUFFER_BIT) const;
  /// Stretches the colours of an area over another, smoothly. Not from samples.
  void CopyTo(GLuint framebuffer, Rect area, Rect to) const;
  /// Alpha comes back as it is stored.
  Bitmap Read(Rect area) const;
  GLuint Name() const { return m_Framebuffer.Get(); }

 private:
  void Blit(GLuint framebuffer, Rect area, Rect to, GLbitfield buffers, GLenum filter) const;

  FramebufferName m_Framebuffer;
};

/// A target that is read afterwards as a texture: of colours, or of depths.
class TextureTarget : public Target {
 public:
  explicit TextureTarget(Size size, GLenum format = GL_RGBA8);

  const Texture& Contents() const { return m_Texture; }
  Rect Whole() const { return {Vec2(0), m_Texture.Extent()}; }

 private:
  Texture m_Texture;
};

/// Colour and depth with four samples a pixel. Copying it smooths its edges.
class MultisampleTarget : public Target {
 public:
  explicit MultisampleTarget(Size size);
  /// Of colours of its own, in this format, over the depths of another, which must outlive it.
  MultisampleTarget(const MultisampleTarget& depthsOf, GLenum format);

  Size Extent() const { return m_Size; }

 private:
  Size m_Size;
  RenderbufferName m_Color;
  RenderbufferName m_Depth;
};

/// Leaves all pixels outside the area alone from now on.
void ClipTo(Rect area);

}  // namespace tarnwick
