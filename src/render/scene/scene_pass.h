#pragma once

#include <limits>
#include <map>
#include <optional>

#include "engine/scene/camera.h"
#include "render/particle_pass.h"
#include "render/scene/cover_passes.h"
#include "render/scene/model_tracker.h"
#include "render/scene/shadow_map.h"
#include "render/scene/still_areas.h"
#include "render/scene/surface_pass.h"

namespace tarnwick {

/// Draws what a camera sees: models in the light of their areas, the sky and particles. A camera that is
/// blind to layer 0 sees its models in the light of a studio.
class ScenePass {
 public:
  ScenePass(const std::filesystem::path& assets, Gpu& gpu, CoverPasses& covers)
      : m_Gpu(gpu), m_Covers(covers), m_Models(assets, gpu.pictures) {}

  /// Gives the shot with its softness worked out; or nothing, in a frame that a cover hides and that is spent
  /// getting the view ready (see GetReady).
  std::optional<Shot> Draw(const Camera& camera, Shot shot, const MultisampleTarget& target);
  /// Lets go of what the frame did not use.
  void EndFrame();
  /// The next frame draws every shadow map whole, as after a cut.
  void ForgetShadows();

 private:
  /// What a view that a cover hides does next to get ready, once it has loaded what it sees.
  enum class Readying {
    kDone,            ///< Draws.
    kFinding,         ///< Finds the parts that it sees.
    kFindingCasters,  ///< Finds those that cast its shadows, coarsening most.
    kShading,         ///< Draws the shadows.
  };
  /// How far a frame gets with the shadows of what it sees.
  enum class Casting {
    kLeftOut,
    kFound,  ///< Finds the casters, but does not draw them.
    kDrawn,
  };

  struct CameraMemory {
    Attention attention;
    Attention foresight;  ///< Of the view that the camera heads for.
    /// The shadow maps of that view's areas, drawn ahead while the camera waits at rest to be cut there.
    std::map<const Area*, ShadowMap> ahead;
    std::map<const Area*, ShadowMap> shadows;
    bool drawn = false;
    Mat4 lastViewProjection{0};
    bool atRest = false;  ///< The view is that of the last frame.
    /// The view moved in this frame and in the last, drawn one after the other, as on the way from one
    /// screen to the next; but not after a cut, whose first frame must look as it will at rest.
    bool gliding = false;
    double lastDrawnAt = -std::numeric_limits<double>::infinity();
    double restsSince = 0;  ///< When the view last moved.
    StillAreas still;
    bool steadyShadowsChanged = false;  ///< In this frame, of an area that may be kept.
    Readying readying = Readying::kDone;
    float heldCover = 0;  ///< A cover held closed over the view, until the transition catches up; or 0.

    /// Notes how the view has changed since the last frame drawn.
    void Follow(const Mat4& viewProjection, double now);
  };

  /// Whether the frame may draw the view, having loaded what it sees.
  bool GetReady(const Camera& camera, const Shot& shot, const AreaMap& areas,
                std::span<const AreaMap::Seen> seen, CameraMemory& memory);
  /// Gets some of what the view will see where the camera heads ready, by a deadline.
  void Foresee(const Camera& camera, const Camera::Heading& heading, Shot shot, const AreaMap& areas,
               CameraMemory& memory);
  struct CasterSearch;
  PartList CastersOf(const Area* area, const CasterSearch& search);
  /// Draws a share of an area's casters into a map drawn ahead. Whether all are in it.
  bool DrawShadowsAhead(const Area* area, const Mat4& framing, const CasterSearch& search,
                        ShadowMap& shadows);
  /// Finds what the view sees and how it is lit, and draws its shadows unless told otherwise.
  std::vector<LitArea> LightAreas(const Camera& camera, const Shot& shot, const AreaMap& areas,
                                  std::span<const AreaMap::Seen> seen, Casting casting = Casting::kDrawn);
  /// Whether any of the map was drawn again.
  bool UpdateShadows(const Area* area, const Mat4& framing, const Resolution& resolution,
                     const PartList& seen, const CameraMemory& memory, ShadowMap& shadows, Casting casting);
  void DrawSolids(const Shot& shot, std::span<const LitArea> areas, const Sky* sky,
                  const MultisampleTarget& target, CameraMemory& memory);
  void DrawBlended(World& world, const Shot& shot, std::span<const LitArea> areas);

  Gpu& m_Gpu;
  CoverPasses& m_Covers;
  ModelTracker m_Models;
  Lamps m_Lamps;
  BatchCache m_Batches{BatchCache::Contents::kLit};
  BatchCache m_ShadowBatches{BatchCache::Contents::kPositions};
  SurfacePass m_Surfaces{m_Batches, m_Gpu.stats};
  ParticlePass m_Particles{m_Gpu};
  Program m_DepthOnly{"depth"};
  std::map<const Camera*, CameraMemory> m_Cameras;
};

}  // namespace tarnwick
