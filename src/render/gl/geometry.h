#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "render/gl/draw_stats.h"
#include "render/gl/gl_name.h"

namespace tarnwick {

/// One field of a vertex. Whole numbers reach the shader scaled to at most 1 (and at least -1 if signed).
struct Attribute {
  int components = 0;
  size_t offset = 0;
  GLenum type = GL_FLOAT;
};

/// Triangles on the graphics card. Each attribute's place in the list is its location in the shader.
class Geometry {
 public:
  Geometry(size_t vertexSize, std::span<const Attribute> attributes);

  /// Replaces the vertices; it may be called many times a frame.
  template <class Vertices>
  void SetVertices(const Vertices& vertices) {
    SetVertexBytes(std::as_bytes(std::span(vertices)));
  }
  /// Without indices, every three vertices are a triangle.
  void SetIndices(std::span<const uint32_t> indices);

  /// Draws `count` corners, three to a triangle, from the corner `first` on.
  void Draw(size_t first, size_t count, DrawStats& stats) const;

 private:
  void SetVertexBytes(std::span<const std::byte> bytes);

  VertexArrayName m_Array;
  BufferName m_Vertices;
  BufferName m_Indices;
  bool m_Indexed = false;
};

}  // namespace tarnwick
