#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace tarnwick {

/// Owns one OpenGL object. The two arguments are the library's pointers to its glGen and glDelete functions.
template <auto& Generate, auto& Delete>
class GlName {
 public:
  GlName() { Generate(1, &m_Name); }
  ~GlName() { Delete(1, &m_Name); }
  GlName(GlName&& other) noexcept : m_Name(std::exchange(other.m_Name, 0)) {}
  GlName& operator=(GlName&& other) noexcept {
    std::swap(m_Name, other.m_Name);
    return *this;
  }

  GLuint Get() const { return m_Name; }

 private:
  GLuint m_Name = 0;
};

using BufferName = GlName<glGenBuffers, glDeleteBuffers>;
using FramebufferName = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = GlName<glGenTextures, glDeleteTextures>;
using VertexArrayName = GlName<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace tarnwick
