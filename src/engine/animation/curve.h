#pragma once

#include <vector>

#include "engine/math/math.h"

namespace tarnwick {

/// Three numbers that change over time, passing through keys. Before the first key and after the last they
/// hold still.
class Curve {
 public:
  struct Key {
    float time = 0;
    Vec3 value{0};
  };

  /// A smooth curve starts and ends at rest and never overshoots a key.
  enum class Kind { Smooth, Linear, Step };

  /// Needs one key at least, and rising times.
  Curve(std::vector<Key> keys, Kind kind);

  Vec3 At(float time) const;

 private:
  Vec3 SlopeAfter(size_t key) const;
  Vec3 Tangent(size_t key) const;
  Vec3 Between(size_t key, float share) const;

  std::vector<Key> m_Keys;
  Kind m_Kind;
};

}  // namespace tarnwick
