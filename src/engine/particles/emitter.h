#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/description.h"

namespace tarnwick {

/// The built-in outlines of a particle.
enum class ParticleShape { Dot, Teardrop, Star, Puff, Ring, Shard };

constexpr auto NamesOf(ParticleShape) {
  return std::to_array<std::string_view>({"dot", "teardrop", "star", "puff", "ring", "shard"});
}

/// One kind of particle: when it is born, how it flies and what it looks like. Nothing is simulated: a
/// particle follows from its number and its age, so an effect that nobody sees costs nothing.
struct Emitter {
  /// The least and the most; each particle draws its own number.
  using Range = Vec2;

  void Describe(Description& d);

  /// When the last particle is gone, in seconds after the effect starts; infinite for an endless stream.
  float EndTime() const;
  /// How far from the effect's middle any of its particles may come, half its width included, in the
  /// effect's own units.
  float Reach() const;

  int burst = 0;                  ///< So many at once, or
  float rate = 0;                 ///< so many a second.
  float delay = 0;                ///< Below 0 a stream is already running when the effect starts.
  std::optional<float> duration;  ///< A stream without one never ends.
  Range life{1};

  Vec3 offset{0};
  Vec3 area{0};      ///< The radii of the ellipsoid in which they are born,
  bool rim = false;  ///< or on whose surface.
  Vec3 velocity{0};
  Vec3 scatter{0};       ///< The most that chance adds to the velocity.
  Range outward{0};      ///< Speed away from the middle of the area.
  float drag = 0;        ///< How fast the velocity dies away, a second.
  float gravity = 0;     ///< Pulls down in the world, however the effect is turned.
  float gather = 0;      ///< The share of the way to the middle of the area that they make in their life.
  float orbit = 0;       ///< Degrees a second about the effect's y axis.
  float sway = 0;        ///< How far they weave from side to side by the end of their life,
  float swayRate = 1;    ///< and how many times a second.
  bool inWorld = false;  ///< They stay behind when the effect moves on.

  ParticleShape shape = ParticleShape::Dot;
  Picture picture;    ///< Stands in for the shape.
  Range size{1};      ///< The width.
  float stretch = 1;  ///< The height over the width.
  Range angle{0};
  Range spin{0};                      ///< Degrees a second.
  std::vector<float> sizes{1};        ///< Over its life, evenly spaced.
  std::vector<Color> colors{kWhite};  ///< Likewise.
  float additive = 0;                 ///< From covering what is behind (0) to adding light to it (1).
};

}  // namespace tarnwick
