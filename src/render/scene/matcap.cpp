/*
 * Paints a small square picture of the shades that metal reflects. Each pixel blends two
 * neighbouring colours of a slanted run of bands, and then three soft ellipses are laid over it in
 * order, later ones covering earlier ones.
 */
#include "render/scene/matcap.h"

#include <array>

#include "engine/math/color.h"
#include "render/mesh/lit_mesh.h"

namespace tarnwick {
namespace {

constexpr int kSize = 64;

/// From the ceiling, past a bright horizon, down to the floor.
constexpr std::array kBands{Color::Hex(0xFFF6DC), Color::Hex(0xC4AC8C), Color::Hex(0xA88C6C),
                            Color::Hex(0xF0E0C4), Color::Hex(0xC0A484), Color::Hex(0x6C5040),
                            Color::Hex(0x8C6848), Color::Hex(0xD8A470)};

struct Reflection {
  Vec2 center;
  Vec2 radii;
  Color color;
};

constexpr std::array<Reflection, 3> kReflections{{{{0.31f, 0.28f}, {0.16f, 0.11f}, kWhite},
                                                  {{0.88f, 0.44f}, {0.05f, 0.19f}, Color::Hex(0xFFE2B0)},
                                                  {{0.69f, 0.34f}, {0.05f, 0.17f}, Color::Hex(0x907458)}}};

Color ColorAt(Vec2 point) {
  const float band = glm::dot(point, Vec2(0.235f, 0.94f)) * (kBands.size() - 1);
  // The slant carries the band past the last index near the far corner, so index and share are
  // both capped. The picture's middle gives 4.11, about a tenth of the way from the fifth colour
  // to the sixth.
  const size_t above = std::min(static_cast<size_t>(band), kBands.size() - 2);
  Color color = Mix(kBands[above], kBands[above + 1], std::min(band - static_cast<float>(above), 1.0f));
  for (const Reflection& reflection : kReflections) {
    const float distance = glm::length((point - reflection.center) / reflection.radii);
    // A reflection covers fully up to 0.45 of its radii, half at 1, and not at all from 1.55 on.
    color = Mix(reflection.color, color, glm::smoothstep(0.45f, 1.55f, distance));
  }
  return color;
}

}  // namespace

Bitmap PaintMatcap() {
  Bitmap bitmap = Bitmap::Blank(Size(kSize));
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Color color = ColorAt((Vec2(x, y) + 0.5f) / Vec2(kSize));
      const glm::u8vec4 bytes = ToBytes({color.r, color.g, color.b, 1});
      for (int channel = 0; channel < Bitmap::kChannels; ++channel) bitmap.At(x, y)[channel] = bytes[channel];
    }
  }
  return bitmap;
}

}  // namespace tarnwick
