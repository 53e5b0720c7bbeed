#pragma once

#include <glm/gtc/type_precision.hpp>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/shapes/material.h"

namespace tarnwick {

/// A vertex with its material in it, so that unlike shapes can share a draw call.
struct LitVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Vec4 paint{1, 1, 1, 0};       ///< The linear colour, and the material's shine.
  glm::u8vec4 surroundings{0};  ///< The root of the bounced light, and how open the view is.
  float lampsSeen = 1;
  glm::u8vec4 glaze{0, 0, 0, 255};  ///< Emission, and opacity.
};

/// What is left of a material once its colour has gone into the vertices.
struct Surface {
  Finish finish = Finish::Matte;
  bool castsShadow = true;
  bool translucent = false;
  std::string picture;

  auto operator<=>(const Surface&) const = default;
};

/// Triangles of one surface.
struct MeshPart {
  Surface surface;
  Bounds bounds;
  std::vector<LitVertex> vertices;
  std::vector<uint32_t> indices;
};

/// A model, ready to be drawn.
using LitMesh = std::vector<MeshPart>;

/// Colours are squared to make them linear: near enough, and cheap to undo in a shader.
inline Vec3 Linear(Color color) { return {color.r * color.r, color.g * color.g, color.b * color.b}; }

inline glm::u8vec4 ToBytes(Vec4 fractions) { return glm::clamp(fractions, 0.0f, 1.0f) * 255.0f + 0.5f; }

}  // namespace tarnwick
