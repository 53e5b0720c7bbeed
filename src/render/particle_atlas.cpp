/*
 * Paints the particle shapes in a row of white cells, sampling each one's opacity function into
 * alpha. A shape's number picks both its function in kShapes and its cell in AtlasCell.
 */
#include "render/particle_atlas.h"

#include <cmath>

namespace tarnwick {
namespace {

constexpr int kCellPixels = 128;

// Each shape gives the opacity at a point from -1 to 1 each way, y up.

float Dome(Vec2 p) { return std::max(1 - glm::dot(p, p), 0.0f); }

float Dot(Vec2 p) { return std::pow(Dome(p), 2.5f); }

// Above y = -0.4 the taper grows, to 2.3 at y = 0.6, which narrows the drop towards its top.
float Teardrop(Vec2 p) {
  const float taper = 1 + 1.3f * std::pow(std::max(p.y + 0.4f, 0.0f), 1.6f);
  return glm::smoothstep(0.0f, 0.45f, Dome({p.x * taper, p.y}));
}

float Star(Vec2 p) {
  const Vec2 root = glm::sqrt(glm::abs(p));
  return std::min(glm::smoothstep(0.0f, 0.25f, 1 - root.x - root.y) + 0.45f * Dot(p * 1.7f), 1.0f);
}

// Whole multiples of the angle make the outline close on itself. The lumps reach at most 0.88 +
// 0.035 + 0.06 = 0.975, so the puff stays inside its cell.
float Puff(Vec2 p) {
  const float around = std::atan2(p.y, p.x);
  const float lumps = 0.88f + 0.035f * std::sin(7 * around) + 0.06f * std::sin(3 * around + 1);
  return glm::smoothstep(0.0f, 0.7f, Dome(p / lumps));
}

float Ring(Vec2 p) {
  const float radius = glm::length(p);
  return std::pow(glm::smoothstep(0.55f, 0.92f, radius), 3.0f) * (1 - glm::smoothstep(0.92f, 0.99f, radius));
}

float Shard(Vec2 p) {
  const float facet = p.x * p.y > 0 ? 1 : 0.7f;
  return facet * glm::smoothstep(0.02f, 0.08f, 1 - std::abs(p.x) - std::abs(p.y));
}

// The order must be that of ParticleShape; the assertion checks only the count.
constexpr std::array kShapes{Dot, Teardrop, Star, Puff, Ring, Shard};
static_assert(kShapes.size() == NamesOf(ParticleShape{}).size());

}  // namespace

Bitmap PaintParticleAtlas() {
  Bitmap atlas = Bitmap::Blank({kCellPixels * kShapes.size(), kCellPixels});
  for (int y = 0; y < atlas.size.y; ++y) {
    for (int x = 0; x < atlas.size.x; ++x) {
      // Rows run down but y runs up: pixel (0, 0) samples about (-0.992, 0.992).
      const Vec2 point = (Vec2(x % kCellPixels, kCellPixels - 1 - y) + 0.5f) * (2.0f / kCellPixels) - 1.0f;
      std::fill_n(atlas.At(x, y), Bitmap::kChannels, 255);
      atlas.At(x, y)[3] = static_cast<uint8_t>(std::lround(255 * kShapes[x / kCellPixels](point)));
    }
  }
  return atlas;
}

Rect AtlasCell(ParticleShape shape) {
  const auto cell = static_cast<float>(shape);
  return {{cell / kShapes.size(), 0}, {(cell + 1) / kShapes.size(), 1}};
}

}  // namespace tarnwick
