#pragma once

#include <glm/gtc/packing.hpp>
#include <glm/gtc/type_precision.hpp>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/shapes/material.h"

namespace tarnwick {

/// A vertex with its material in it, so that unlike shapes can share a draw call. It is packed as tightly as
/// its fields allow without a visible difference, since an area's meshes are held twice: here, and merged on
/// the graphics card.
struct LitVertex {
  Vec3 position{0};
  glm::i16vec4 normalAndLamps{0, kWhole, 0, kWhole};  ///< The normal, and how much of the lamps it sees.
  Vec2 uv{0};
  glm::u16vec4 paint{kHalfOne, kHalfOne, kHalfOne, 0};  ///< The linear colour, and the material's shine.
  glm::u8vec4 surroundings{0};      ///< The root of the bounced light, and how open the view is.
  glm::u8vec4 glaze{0, 0, 0, 255};  ///< Emission, and opacity.

  /// 1 as a whole number scaled to 1, and as a half float.
  static constexpr int16_t kWhole = 32767;
  static constexpr uint16_t kHalfOne = 0x3C00;

  Vec3 Normal() const { return Vec3(glm::unpackSnorm<float>(normalAndLamps)); }
  float LampsSeen() const { return glm::unpackSnorm<float>(normalAndLamps).w; }
  void SetNormal(Vec3 normal, float lampsSeen) {
    normalAndLamps = glm::packSnorm<int16_t>(Vec4(normal, lampsSeen));
  }
  void SetNormal(Vec3 normal) { SetNormal(normal, LampsSeen()); }
  Vec4 Paint() const { return glm::unpackHalf(paint); }
  void SetPaint(Vec4 paint) { this->paint = glm::packHalf(paint); }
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
  /// How far its picture runs over a metre of it, in the picture's own coordinates, where the picture is
  /// stretched the most; zero if none of it shows a picture.
  float leastPictureRate = 0;
};

/// A model, ready to be drawn.
using LitMesh = std::vector<MeshPart>;

/// Colours are squared to make them linear: near enough, and cheap to undo in a shader.
inline Vec3 Linear(Color color) { return {color.r * color.r, color.g * color.g, color.b * color.b}; }

inline glm::u8vec4 ToBytes(Vec4 fractions) { return glm::clamp(fractions, 0.0f, 1.0f) * 255.0f + 0.5f; }

}  // namespace tarnwick
