#pragma once

#include <vector>

#include "engine/particles/particle.h"
#include "render/gl/geometry.h"
#include "render/gl/program.h"
#include "render/gpu.h"

namespace tarnwick {

class ParticleSystem;
class World;

/// Draws the particles that a camera sees, the farthest effect first. Blending and depth are set by the
/// caller.
class ParticlePass {
 public:
  explicit ParticlePass(Gpu& gpu);

  void Draw(World& world, const View& view);

 private:
  struct Vertex {
    Vec4 position;  ///< In clip space.
    Vec2 uv;
    Vec4 color;  ///< Alpha multiplied in; what adds light has less alpha than that.
  };

  struct Batch {
    const Texture* texture = nullptr;
    size_t first = 0;
    size_t count = 0;
  };

  void Add(const ParticleSprite& sprite, const View& view);
  void Flush();

  Gpu& m_Gpu;
  Program m_Program{"particle", "canvas", ""};
  Geometry m_Geometry;
  Texture m_Atlas;
  std::vector<ParticleSprite> m_Sprites;
  std::vector<Vertex> m_Vertices;
  std::vector<Batch> m_Batches;
};

}  // namespace tarnwick
