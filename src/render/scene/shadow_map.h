#pragma once

#include <unordered_map>

#include "render/gl/program.h"
#include "render/gl/target.h"
#include "render/scene/batch_cache.h"

namespace tarnwick {

/// The depths of things as a key light sees them. Only the patch in which something changed is drawn again.
class ShadowMap {
 public:
  /// Texels along each side: of the eye's own area, and of an area that it sees through an opening, which is
  /// further away and smaller in the view.
  static constexpr int kAroundEye = 2048;
  static constexpr int kBeyond = 1024;

  explicit ShadowMap(int size);

  /// How much coarser than the eye's own a map of so many texels is.
  static float Coarseness(int texels) { return static_cast<float>(kAroundEye) / static_cast<float>(texels); }

  /// From the world to a map of so many texels of a light that shines from a direction on a ball.
  static Mat4 Framing(Vec3 towardsLight, Vec3 center, float radius, int size);
  /// The width of what a texel of the map holds.
  float TexelSize(const Mat4& framing) const;
  int Texels() const { return m_Size; }

  /// Whether a view on the move may go on with the map as it was last drawn, although it wants this framing:
  /// the light has turned and the middle has moved only a little.
  bool Serves(const Mat4& framing) const;
  const Mat4& DrawnFraming() const { return m_Framing; }
  /// What casts the shadows of a frame.
  struct Casters {
    const PartList& parts;
    Rect seen;            ///< Where in the map the shadows fall on what is seen.
    bool moving = false;  ///< The camera moves, and has not jumped.
  };
  /// Whether any of it was drawn again. While the camera moves, a caster that has only come to be drawn
  /// coarser or finer, or has left the part of the map that is seen, is left in it until the camera rests,
  /// and what comes new is drawn over what is there: clearing a patch would draw again all that lies in it.
  bool Update(const Mat4& framing, const Casters& casters, Program& depthOnly, BatchCache& batches,
              DrawStats& stats);
  const Texture& Depths() const { return m_Target.Contents(); }
  /// The next update draws the whole map again.
  void Forget() { m_Framing = Mat4(0); }

 private:
  /// Where a caster lies in the map, and the last update that it was among the casters.
  struct Footprint {
    Rect texels;
    uint64_t finest = 0;
    uint64_t update = 0;
  };
  using Footprints = std::unordered_map<uint64_t, Footprint>;
  /// What an update draws: all casters within a patch that is cleared first, and over all else some more.
  struct Changes {
    Rect patch;
    PartList added;
  };

  Changes TakeChanges(const Mat4& framing, const Casters& casters);
  /// Whether what a caster that is gone left in the map may stay there a while.
  static bool MayLinger(const Footprint& gone, const Casters& casters, Rect seen);
  Rect ToTexels(Rect window) const;
  void Clear(Rect patch);
  /// All but the border.
  Rect Inside() const;
  void ClipToInside();

  int m_Size;
  TextureTarget m_Target;
  Mat4 m_Framing{0};
  Footprints m_Footprints;  ///< By the casters' stamps.
  Rect m_Lingering;         ///< Where casters that are gone may still show, to be drawn again at rest.
  uint64_t m_Updates = 0;
};

}  // namespace tarnwick
