#pragma once

#include <optional>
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
  /// The width of what a texel of a map of so many texels holds.
  static float TexelSize(const Mat4& framing, int texels);
  int Texels() const { return m_Size; }

  /// Whether a view on the move may go on with the map as it shows, although it wants this framing: the
  /// light has turned and the middle has moved only a little.
  bool Serves(const Mat4& framing) const { return Serves(m_Shown.framing, framing); }
  const Mat4& DrawnFraming() const { return m_Shown.framing; }
  /// What casts the shadows of a frame.
  struct Casters {
    const PartList& parts;
    Rect seen;            ///< Where in the map the shadows fall on what is seen.
    bool moving = false;  ///< The camera moves, and has not jumped.
    bool jumped = false;  ///< The view was cut in this frame.
  };
  /// Whether any of what shows was drawn again. While the camera moves, the map goes on as it was drawn for
  /// as long as it serves. A caster that has only come to be drawn coarser or finer, or has left the part of
  /// the map that is seen, is left in it until the camera rests, and what comes new is drawn over what is
  /// there: clearing a patch would draw again all that lies in it. Once the map no longer serves, it is drawn
  /// for the new framing beside the one that shows, half in each frame. So is the exact map once the camera
  /// rests, while the one that served it shows for the frame between; after a cut, the map is drawn at once
  /// as it is wanted.
  bool Update(const Mat4& wanted, const Casters& casters, Program& depthOnly, BatchCache& batches,
              DrawStats& stats);
  /// Draws the map of a view that the camera is soon to have, a share of the casters at a time, so that the
  /// view's first frame finds it drawn; they are drawn as while the camera moves. Whether all are in it.
  bool DrawAhead(const Mat4& framing, const Casters& casters, size_t mostNewTriangles, Program& depthOnly,
                 BatchCache& batches, DrawStats& stats);
  const Texture& Depths() const { return m_Shown.target.Contents(); }
  /// The next update draws the whole map again.
  void Forget();

 private:
  /// Where a caster lies in the map, and the last update that it was among the casters.
  struct Footprint {
    Rect texels;
    uint64_t finest = 0;
    uint64_t update = 0;
  };
  using Footprints = std::unordered_map<uint64_t, Footprint>;

  /// One drawing of the map, and where its casters lie in it.
  struct Sheet {
    explicit Sheet(int size);
    /// Clears a patch, and draws only within it from then on; but the border stays clear, so that all beyond
    /// the map is lit.
    void Clear(Rect patch) const;
    void ClipToInside() const;
    Rect Inside() const;

    TextureTarget target;
    Mat4 framing{0};
    Footprints footprints;  ///< By the casters' stamps.
    Rect lingering;         ///< Where casters that are gone may still show, to be drawn again at rest.
  };

  /// What an update draws: all casters within a patch that is cleared first, and over all else some more.
  struct Changes {
    Rect patch;
    PartList added;
    bool isWhole = true;  ///< Or else some casters are left for the next update.
  };
  struct Drawing {
    Program& depthOnly;
    BatchCache& batches;
    DrawStats& stats;
  };

  static bool Serves(const Mat4& drawn, const Mat4& wanted);
  /// Draws the map for a framing that the one shown does not serve, as the next; half of its casters in a
  /// frame. Whether it shows now.
  bool DrawBeside(const Mat4& wanted, const Casters& casters, const Drawing& drawing);
  /// What has changed since a sheet was drawn, with at most so many triangles of new casters.
  Changes TakeChanges(Sheet& sheet, const Mat4& framing, const Casters& casters,
                      size_t mostNewTriangles = SIZE_MAX);
  void TakeLeavers(Sheet& sheet, const Casters& casters, uint64_t update, Changes& changes) const;
  /// Whether what a caster that is gone left in the map may stay there a while.
  static bool MayLinger(const Footprint& gone, const Casters& casters, Rect seen);
  /// Whether anything was drawn.
  static bool Draw(const Sheet& sheet, const Changes& changes, const Casters& casters,
                   const Drawing& drawing);
  Rect ToTexels(Rect window) const;

  int m_Size;
  Sheet m_Shown;
  std::optional<Sheet> m_Next;  ///< Drawn beside the one that shows, while the camera moves.
  uint64_t m_Updates = 0;
};

}  // namespace tarnwick
