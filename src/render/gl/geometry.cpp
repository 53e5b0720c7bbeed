/*
 * Keeps triangles in OpenGL buffers and draws them. The constructor records the vertex layout in a
 * vertex array, uploads fill the buffers, and a draw binds that array again. Once indices are set,
 * draws go through them.
 */
#include "render/gl/geometry.h"

namespace tarnwick {
namespace {

/// OpenGL takes places within a buffer in the guise of pointers.
const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

Geometry::Geometry(size_t vertexSize, std::span<const Attribute> attributes) {
  // The array remembers the buffer bound when an attribute is described, so both are bound before
  // the loop.
  glBindVertexArray(m_Array.Get());
  glBindBuffer(GL_ARRAY_BUFFER, m_Vertices.Get());
  for (GLuint location = 0; const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    const bool whole = attribute.type != GL_FLOAT && attribute.type != GL_HALF_FLOAT;
    glVertexAttribPointer(location++, attribute.components, attribute.type, whole,
                          static_cast<GLsizei>(vertexSize), BufferOffset(attribute.offset));
  }
}

void Geometry::SetVertexBytes(std::span<const std::byte> bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, m_Vertices.Get());
  // Indices set beforehand mark the vertices as lasting; otherwise the hint expects them to be
  // replaced soon.
  glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), m_Indexed ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

void Geometry::SetIndices(std::span<const uint32_t> indices) {
  // The index buffer's binding is stored in the bound vertex array, so the array comes first.
  glBindVertexArray(m_Array.Get());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices.Get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
               GL_STATIC_DRAW);
  m_Indexed = true;
}

void Geometry::Draw(size_t first, size_t count, DrawStats& stats) const {
  const auto corners = static_cast<GLsizei>(count);
  glBindVertexArray(m_Array.Get());
  if (m_Indexed) {
    // The offset is in bytes: corner 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, corners, GL_UNSIGNED_INT, BufferOffset(first * sizeof(uint32_t)));
  } else {
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), corners);
  }
  stats.CountCall(corners / 3);
}

}  // namespace tarnwick
