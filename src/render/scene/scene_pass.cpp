#include "render/scene/scene_pass.h"

#include <algorithm>
#include <chrono>
#include <ranges>

#include "engine/scene/world.h"

namespace tarnwick {
namespace {

constexpr float kCasterCoarseness = 3;
/// An area seen through an opening is small, far and softened, and its triangles mostly smaller than a pixel.
constexpr float kBeyondCoarseness = 2;
/// A software renderer pays for every pixel, and most of a moving frame's time goes to them; the motion
/// hides a softer picture, and the frame in which the camera comes to rest is drawn whole again.
constexpr float kGlidingShare = 0.75f;
/// Behind a cover as closed as this, a view is hidden, and a frame may be spent getting it ready.
constexpr float kHidingCover = 0.95f;
/// The time that a frame behind a cover spends loading, which leaves room for all else in a frame.
constexpr auto kLoadingTime = std::chrono::milliseconds(12);
/// The time that a moving frame spends loading what the camera will see where it heads.
constexpr auto kForesightTime = std::chrono::milliseconds(3);
/// How far, in a frame, a cover that was held closed opens until it has caught up with the transition: about
/// three times as fast as the transition itself.
constexpr float kCoverCatchUp = 0.05f;

/// Space is left-handed, so the outside of a triangle winds clockwise on the screen.
void StartSolidDrawing() {
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
}

/// The pixels of a window of the view, and what the bars leave of it, with a pixel added round it, since the
/// window's edges are rounded.
Rect PixelsOf(const Shot& shot, Rect window) {
  const Rect shown = window.Intersection(shot.shown);
  const Vec2 toPixels = shot.view.viewport.Extent() / 2.0f;
  return Rect{shot.view.viewport.min + (shown.min + 1.0f) * toPixels - 1.0f,
              shot.view.viewport.min + (shown.max + 1.0f) * toPixels + 1.0f}
      .Intersection(shot.view.viewport);
}

/// Draws only within a window of the view. A software renderer pays for every pixel that a triangle covers,
/// even where the depth hides it, so an area seen through a doorway is drawn only there.
void ClipToWindow(const Shot& shot, Rect window) { ClipTo(PixelsOf(shot, window)); }

// All is cleared, so that the soft background finds no old pixels under the bars, but only what shows is
// drawn.
void Clear(const MultisampleTarget& target, const Shot& shot, Color background) {
  target.Use(shot.view.viewport);
  glClearColor(background.r, background.g, background.b, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  ClipToWindow(shot, kWholeView);
}

/// Shadows that fall outside it fall on nothing that is seen.
Rect WindowOnAll(const PartList& seen, const Mat4& framing) {
  constexpr float kMargin = 0.02f;
  Bounds all;
  for (const DrawnPart* part : seen) all.Add(part->bounds.Transformed(framing));
  return Rect{Vec2(all.min) - kMargin, Vec2(all.max) + kMargin}.Intersection(kWholeView);
}

/// The sky of the areas seen, and where it may show: in the windows of the areas that lie under it, since the
/// others close it off. The eye's own area shows in the whole view.
struct SeenSky {
  const Sky* sky = nullptr;
  Rect window;
};

SeenSky SkyOf(std::span<const AreaMap::Seen> seen) {
  SeenSky seenSky;
  for (const auto& [area, window] : seen) {
    const Sky* sky = area ? area->Self().TryGet<Sky>() : nullptr;
    if (!sky) continue;
    if (!seenSky.sky) seenSky.sky = sky;
    seenSky.window = Union(seenSky.window, window);
  }
  return seenSky;
}

/// The areas seen beyond the eye's own, as far as the view sees them.
std::vector<ModelTracker::Sighted> SightedBeyond(std::span<const AreaMap::Seen> seen,
                                                 const Mat4& viewProjection) {
  std::vector<ModelTracker::Sighted> beyond;
  for (const auto& [area, window] : seen | std::views::drop(1))
    beyond.push_back({area, Frustum(viewProjection, window)});
  return beyond;
}

/// An area's map, made anew when the area comes to need another size.
ShadowMap& MapOfSize(std::map<const Area*, ShadowMap>& maps, const Area* area, int size) {
  auto found = maps.find(area);
  if (found != maps.end() && found->second.Texels() != size) found = (maps.erase(found), maps.end());
  return found != maps.end() ? found->second : maps.try_emplace(area, size).first->second;
}

/// Whether the lamps that flicker are so far away that it would hardly show. Those that burn steadily look
/// the same in every frame wherever they are.
bool FlickerFarFrom(const Lamps::Burning& lamps, Vec3 eye) {
  constexpr float kFlickerSeenWithin = 25;
  return std::ranges::none_of(lamps.flickering,
                              [&](Vec3 place) { return glm::distance(place, eye) < kFlickerSeenWithin; });
}

/// Of the pixels shown, so that a view drawn smaller asks for the same meshes and pictures.
Resolution ResolutionOf(const Shot& shot, bool gliding) {
  const View& view = shot.view;
  return {.eye = view.eye,
          .pixelAtOne = 2 * shot.scale / (view.projection[1][1] * view.viewport.Extent().y),
          .gliding = gliding};
}

}  // namespace

std::optional<Shot> ScenePass::Draw(const Camera& camera, Shot shot, const MultisampleTarget& target) {
  World& world = camera.GetWorld();
  const AreaMap areas = camera.Sees(0) ? AreaMap(world) : AreaMap();
  std::vector<AreaMap::Seen> seen = areas.SeenFrom(shot.view.eye, shot.ViewProjection());
  // What lies behind the bars is left out.
  for (AreaMap::Seen& area : seen) area.window = area.window.Intersection(shot.shown);
  m_Models.Survey(world, shot.view.layerMask, areas);
  CameraMemory& memory = m_Cameras[&camera];
  memory.Follow(shot.ViewProjection(), world.Time());
  if (memory.gliding && !shot.isOverlay) shot = shot.Scaled(kGlidingShare);
  if (!GetReady(camera, shot, areas, seen, memory)) {
    memory.heldCover = 1;
    return std::nullopt;
  }
  if (!memory.atRest && camera.heading) Foresee(camera, *camera.heading, shot, areas, memory);
  const float cover = std::max(shot.cover, memory.heldCover - kCoverCatchUp);
  memory.heldCover = cover > shot.cover ? cover : 0;
  shot.cover = cover;
  const std::vector<LitArea> lit = LightAreas(camera, shot, areas, seen);
  shot.alphaByDepth = shot.isOverlay ? Vec2(0, 1) : memory.attention.SoftnessByDepth();
  Clear(target, shot, camera.background.value_or(kBlack));
  const SeenSky sky = SkyOf(seen);
  DrawSolids(shot, lit, sky.sky, target, memory);
  // A software renderer tests the depth of every pixel that the sky covers, even where it is hidden.
  if (sky.sky) {
    ClipToWindow(shot, sky.window);
    m_Covers.DrawSky(*sky.sky, shot);
  }
  DrawBlended(world, shot, lit);
  glDisable(GL_DEPTH_TEST);
  return shot;
}

// A view that comes to a new floor loads hundreds of models, and its first frame would stall the game for
// several. Behind a closed cover, frames load a share of them each, without drawing; then one finds the parts
// that the view sees, one those that cast its shadows, coarsening those far off in each, and one draws the
// shadows, which after a cut are drawn whole. The cover stays closed until the view is drawn.
bool ScenePass::GetReady(const Camera& camera, const Shot& shot, const AreaMap& areas,
                         std::span<const AreaMap::Seen> seen, CameraMemory& memory) {
  const std::vector<ModelTracker::Sighted> others = SightedBeyond(seen, shot.ViewProjection());
  Readying readying = std::exchange(memory.readying, Readying::kDone);
  const bool hidden = shot.cover >= kHidingCover || (readying != Readying::kDone && shot.cover > 0);
  using Loaded = ModelTracker::Loaded;
  const std::optional deadline =
      hidden ? std::optional(std::chrono::steady_clock::now() + kLoadingTime) : std::nullopt;
  const Loaded loaded =
      m_Models.Prepare(seen.front().area, others, ResolutionOf(shot, memory.gliding), deadline);
  StartSolidDrawing();
  if (!hidden) return true;
  if (loaded != Loaded::kNothing) {
    memory.readying = Readying::kFinding;
    return false;
  }
  const bool cut = !memory.atRest && !memory.gliding;
  if (cut && readying == Readying::kDone) readying = Readying::kFinding;
  switch (readying) {
    case Readying::kDone:
      return true;
    case Readying::kFinding:
      LightAreas(camera, shot, areas, seen, Casting::kLeftOut);
      memory.readying = Readying::kFindingCasters;
      return false;
    case Readying::kFindingCasters:
      LightAreas(camera, shot, areas, seen, Casting::kFound);
      memory.readying = Readying::kShading;
      return false;
    case Readying::kShading:
      LightAreas(camera, shot, areas, seen, Casting::kDrawn);
      return false;
  }
  return false;
}

// A glide to a place that it has not seen for a while would load all that it sees there at once, when it came
// in sight; the glide's frames load a little of it each on the way, with the pictures read aside.
void ScenePass::Foresee(const Camera& camera, const Camera::Heading& heading, Shot shot, const AreaMap& areas,
                        const CameraMemory& memory) {
  shot.view.view = camera.ViewMatrixAt(heading);
  shot.view.projection = camera.ProjectionMatrixAt(heading);
  shot.view.eye = camera.WorldPoseAt(heading).position;
  const std::vector<AreaMap::Seen> seen = areas.SeenFrom(shot.view.eye, shot.ViewProjection());
  const std::vector<ModelTracker::Sighted> others = SightedBeyond(seen, shot.ViewProjection());
  m_Models.Prepare(seen.front().area, others, ResolutionOf(shot, memory.gliding),
                   std::chrono::steady_clock::now() + kForesightTime);
}

void ScenePass::CameraMemory::Follow(const Mat4& viewProjection, double now) {
  drawn = true;
  const bool movedBefore = !atRest;
  atRest = std::exchange(lastViewProjection, viewProjection) == viewProjection;
  const bool followsOn = now - std::exchange(lastDrawnAt, now) <= World::kLongestFrame;
  gliding = !atRest && movedBefore && followsOn;
}

// At rest, the areas seen from afar are drawn first, and kept once they have stayed the same for a frame;
// until then, the eye's own area comes first, so that the pixels that it hides are never shaded. They are
// kept with the sky behind them, which their edges are smoothed against.
void ScenePass::DrawSolids(const Shot& shot, std::span<const LitArea> areas, const Sky* sky,
                           const MultisampleTarget& target, CameraMemory& memory) {
  const auto draw = [&](bool steady) {
    for (const LitArea& area : areas) {
      if (area.steady != steady) continue;
      ClipToWindow(shot, area.window);
      m_Surfaces.DrawSolid(shot, area);
    }
  };
  StillAreas& still = memory.still;
  const uint64_t stamp = memory.steadyShadowsChanged ? 0 : StillAreas::StampOf(shot, areas);
  if (stamp == 0 || !memory.atRest) still.Forget();
  const Rect kept = PixelsOf(shot, StillAreas::WindowOf(areas));
  ClipTo(kept);
  if (still.Restore(stamp, m_Covers)) {
    StartSolidDrawing();
    draw(false);
  } else if (memory.atRest && still.Settles(stamp)) {
    draw(true);
    if (sky) {
      ClipTo(kept);
      m_Covers.DrawSky(*sky, shot);
    }
    still.Keep(stamp, target, kept, m_Covers);
    target.Use(shot.view.viewport);
    StartSolidDrawing();
    draw(false);
  } else {
    draw(false);
    draw(true);
  }
}

std::vector<LitArea> ScenePass::LightAreas(const Camera& camera, const Shot& shot, const AreaMap& areas,
                                           std::span<const AreaMap::Seen> seen, Casting casting) {
  CameraMemory& memory = m_Cameras[&camera];
  std::vector<PartList> parts;
  PartList all;
  for (const auto& [area, window] : seen) {
    Resolution resolution = ResolutionOf(shot, memory.gliding);
    if (area != seen.front().area) resolution.coarseness = kBeyondCoarseness;
    parts.push_back(m_Models.PartsWithin(area, Frustum(shot.ViewProjection(), window), resolution));
    all.insert(all.end(), parts.back().begin(), parts.back().end());
  }
  Attention& attention = memory.attention;
  memory.steadyShadowsChanged = false;
  attention.Follow(shot.view, all, camera.GetWorld().Time());
  if (camera.Sees(0)) m_Lamps.Follow(camera.GetWorld(), attention.HasCut());
  std::erase_if(memory.shadows, [&](const auto& map) {
    return std::ranges::count(seen, map.first, &AreaMap::Seen::area) == 0;
  });

  std::vector<LitArea> lit;
  for (size_t i = 0; i < seen.size(); ++i) {
    if (parts[i].empty()) continue;
    const Area* area = seen[i].area;
    const bool beyond = i > 0;
    Lamps::Burning lamps = m_Lamps.In(area, areas, attention.Center());
    // Far off, the lamps' flicker would show little, and would make the area new in every frame.
    const bool steady = beyond || FlickerFarFrom(lamps, shot.view.eye);
    if (steady) lamps = m_Lamps.In(area, areas, attention.Center(), true);
    ShadowMap& map = MapOfSize(memory.shadows, area, beyond ? ShadowMap::kBeyond : ShadowMap::kAroundEye);
    Lighting lighting(area, shot.view, attention, std::move(lamps), map.Texels());
    const bool shadowsChanged = UpdateShadows(
        area, lighting.ShadowFraming(), ResolutionOf(shot, memory.gliding), parts[i], memory, map, casting);
    lighting.UseShadowFraming(map.DrawnFraming());
    memory.steadyShadowsChanged |= steady && shadowsChanged;
    lit.push_back({std::move(parts[i]), std::move(lighting), map.Depths(), seen[i].window, steady});
    // An area beyond shows only through its window, so most of its triangles fall outside it; but a batch of
    // just those that fall inside would have to be merged again for every frame in which the camera moves.
    constexpr float kEdge = 0.01f;
    if (beyond && memory.atRest) {
      const Rect window = seen[i].window;
      lit.back().drawnWithin.emplace(shot.ViewProjection(), Rect{window.min - kEdge, window.max + kEdge});
    }
  }
  return lit;
}

// A caster is three times as coarse as it looks from the eye, since a softened shadow shows less than the
// thing, and twice as coarse again in the coarser map of an area beyond; or as a texel of the map, whichever
// is coarser. Shadows are lifted off their surfaces by a few texels, so what is drawn finer does not shade
// itself.
bool ScenePass::UpdateShadows(const Area* area, const Mat4& framing, Resolution resolution,
                              const PartList& seen, const CameraMemory& memory, ShadowMap& shadows,
                              Casting casting) {
  resolution.leastCell = shadows.TexelSize(framing);
  resolution.coarseness = kCasterCoarseness * ShadowMap::Coarseness(shadows.Texels());
  resolution.seesPictures = false;
  if (casting == Casting::kLeftOut) return false;
  const Rect window = WindowOnAll(seen, framing);
  PartList casters = m_Models.PartsWithin(area, Frustum(framing, window), resolution);
  std::erase_if(casters, [](const DrawnPart* part) { return !part->CastsShadow(); });
  if (casting == Casting::kFound) return false;
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2, 2);
  // Moving from its first step, since a key light that follows the view has turned a little by then.
  const bool jumped = memory.attention.HasCut();
  const ShadowMap::Casters all{
      .parts = casters, .seen = window, .moving = !memory.atRest && !jumped, .jumped = jumped};
  const bool changed = shadows.Update(framing, all, m_DepthOnly, m_ShadowBatches, m_Gpu.stats);
  glDisable(GL_POLYGON_OFFSET_FILL);
  return changed;
}

// Where alpha is softness, what is blended in keeps the softness of what lies behind it, but sparks are
// sharp.
void ScenePass::DrawBlended(World& world, const Shot& shot, std::span<const LitArea> areas) {
  const GLenum cover = shot.isOverlay ? GL_ONE : GL_ZERO;
  glEnable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (!shot.isOverlay) glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  for (const LitArea& area : std::views::reverse(areas)) {
    ClipToWindow(shot, area.window);
    m_Surfaces.DrawBlended(shot, area);
  }
  ClipToWindow(shot, kWholeView);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, cover, GL_ONE_MINUS_SRC_ALPHA);
  m_Particles.Draw(world, shot.view);
}

void ScenePass::EndFrame() {
  m_Batches.EndFrame();
  m_ShadowBatches.EndFrame();
  m_Models.EndFrame();
  std::erase_if(m_Cameras, [](const auto& camera) { return !camera.second.drawn; });
  for (auto& [camera, memory] : m_Cameras) memory.drawn = false;
}

void ScenePass::ForgetShadows() {
  for (auto& [camera, memory] : m_Cameras) {
    for (auto& [area, shadows] : memory.shadows) shadows.Forget();
  }
}

}  // namespace tarnwick
