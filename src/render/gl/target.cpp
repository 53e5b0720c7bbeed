/*
 * Wraps framebuffers for drawing, copying and reading back. Areas are rounded to whole pixels
 * before they reach OpenGL. The calls change global bindings and the scissor test, so a target has
 * to be put in use again after a copy or after another target is made.
 */
#include "render/gl/target.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr int kSamples = 4;

struct Pixels {
  // Edges are rounded, not the size, so areas that share an edge still meet: 0.4 to 10.6 becomes 0
  // to 11. The size is computed from the rounded edges and must stay declared last.
  explicit Pixels(Rect area) : min(glm::round(area.min)), max(glm::round(area.max)), size(max - min) {}

  Size min, max, size;
};

void AttachSamples(const RenderbufferName& buffer, GLenum attachment, GLenum format, Size size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
}

}  // namespace

void ClipTo(Rect area) {
  const Pixels pixels(area);
  // Clipping lasts until a target is used or copied, so it is set after `Use`. Clears need it,
  // since they ignore the viewport.
  glEnable(GL_SCISSOR_TEST);
  glScissor(pixels.min.x, pixels.min.y, pixels.size.x, pixels.size.y);
}

void Target::Use(Rect area) const {
  const Pixels pixels(area);
  glBindFramebuffer(GL_FRAMEBUFFER, Name());
  glViewport(pixels.min.x, pixels.min.y, pixels.size.x, pixels.size.y);
  glDisable(GL_SCISSOR_TEST);
}

void Target::CopyTo(GLuint framebuffer, Rect area, GLbitfield buffers) const {
  // OpenGL ES copies samples only between equal rectangles, and depths only with the nearest
  // filter.
  Blit(framebuffer, area, area, buffers, GL_NEAREST);
}

void Target::CopyTo(GLuint framebuffer, Rect area, Rect to) const {
  Blit(framebuffer, area, to, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void Target::Blit(GLuint framebuffer, Rect area, Rect to, GLbitfield buffers, GLenum filter) const {
  const Pixels from(area);
  const Pixels p(to);
  // A scissor left on would cut off part of the copy.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(from.min.x, from.min.y, from.max.x, from.max.y, p.min.x, p.min.y, p.max.x, p.max.y,
                    buffers, filter);
}

Bitmap Target::Read(Rect area) const {
  const Pixels pixels(area);
  Bitmap bitmap = Bitmap::Blank(pixels.size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Name());
  glReadPixels(pixels.min.x, pixels.min.y, pixels.size.x, pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  // OpenGL gives the bottom row first, so rows are swapped end for end; of five, the middle one
  // stays.
  for (int top = 0, bottom = pixels.size.y - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(bitmap.At(0, top), bitmap.At(0, top + 1), bitmap.At(0, bottom));
  }
  return bitmap;
}

TextureTarget::TextureTarget(Size size, GLenum format) : m_Texture(size, format) {
  // Another depth format must be added here, or it would be attached as a colour.
  const bool depths = format == GL_DEPTH_COMPONENT16 || format == GL_DEPTH_COMPONENT24;
  const GLenum attachment = depths ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
  glBindFramebuffer(GL_FRAMEBUFFER, Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, m_Texture.Name(), 0);
}

MultisampleTarget::MultisampleTarget(Size size) : m_Size(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, Name());
  AttachSamples(m_Color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
  AttachSamples(m_Depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

MultisampleTarget::MultisampleTarget(const MultisampleTarget& depthsOf, GLenum format)
    : m_Size(depthsOf.m_Size) {
  glBindFramebuffer(GL_FRAMEBUFFER, Name());
  AttachSamples(m_Color, GL_COLOR_ATTACHMENT0, format, m_Size);
  // Sharing the depth buffer lets drawing here be tested against depths already drawn there,
  // without a copy. Size and sample count match, as a framebuffer requires.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthsOf.m_Depth.Get());
}

}  // namespace tarnwick
