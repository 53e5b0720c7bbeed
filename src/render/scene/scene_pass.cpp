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
/// The time that a frame spends getting ready what the camera will see where it heads.
constexpr auto kForesightTime = std::chrono::milliseconds(3);
/// How long a view at rest takes to settle, by which its frames have become light (see StillAreas).
constexpr double kSettlingSeconds = 0.5;
/// The most triangles that such a frame draws of the shadows there: about a millisecond's worth.
constexpr size_t kForeseenShadowTriangles = 8000;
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

/// The areas that a view sees, as far as the bars leave them.
std::vector<AreaMap::Seen> SeenIn(const AreaMap& areas, const Shot& shot,
                                  AreaMap::Doors doors = AreaMap::Doors::kAsTheyStand) {
  std::vector<AreaMap::Seen> seen = areas.SeenFrom(shot.view.eye, shot.ViewProjection(), doors);
  for (AreaMap::Seen& area : seen) area.window = area.window.Intersection(shot.shown);
  return seen;
}

bool IsSeen(const Area* area, std::span<const AreaMap::Seen> seen) {
  return std::ranges::count(seen, area, &AreaMap::Seen::area) > 0;
}

using ShadowMaps = std::map<const Area*, ShadowMap>;

/// An area's map, while it needs the same size. Else it takes over one of that size that an area no longer
/// seen has let go, to be drawn whole again, since making one takes a few milliseconds; or a new one.
ShadowMap& MapOfSize(ShadowMaps& maps, std::span<const AreaMap::Seen> seen, const Area* area, int size) {
  auto found = maps.find(area);
  if (found != maps.end() && found->second.Texels() == size) return found->second;
  if (found != maps.end()) maps.erase(found);
  const auto isLetGo = [&](const auto& map) {
    return map.second.Texels() == size && !IsSeen(map.first, seen);
  };
  const auto spare = std::ranges::find_if(maps, isLetGo);
  if (spare == maps.end()) return maps.try_emplace(area, size).first->second;
  auto node = maps.extract(spare);
  node.key() = area;
  node.mapped().Forget();
  return maps.insert(std::move(node)).position->second;
}

/// An area's map for the lighting: one drawn ahead that serves its framing, which the lighting then takes
/// until the exact one is drawn, or else its own (see MapOfSize).
ShadowMap& MapFor(ShadowMaps& maps, ShadowMaps& ahead, std::span<const AreaMap::Seen> seen, const Area* area,
                  int size, Lighting& lighting) {
  const auto drawn = ahead.find(area);
  if (drawn == ahead.end() || drawn->second.Texels() != size ||
      !drawn->second.Serves(lighting.ShadowFraming()))
    return MapOfSize(maps, seen, area, size);
  lighting.UseShadowFraming(drawn->second.DrawnFraming());
  maps.erase(area);
  return maps.insert(ahead.extract(drawn)).position->second;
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

/// Of the parts of an area that a view sees: the eye's own, or one beyond it.
Resolution ResolutionIn(const Shot& shot, bool gliding, bool beyond) {
  Resolution resolution = ResolutionOf(shot, gliding);
  if (beyond) resolution.coarseness = kBeyondCoarseness;
  return resolution;
}

int ShadowTexels(bool beyond) { return beyond ? ShadowMap::kBeyond : ShadowMap::kAroundEye; }

/// A glide between two screens of one view heads where the camera already is, with nothing to get ready.
bool IsThere(const Camera& camera, const Camera::Heading& heading) {
  constexpr float kNear = 1e-4f;
  const Pose pose = camera.Self().LocalPose();
  return glm::distance(pose.position, heading.pose.position) < kNear &&
         std::abs(glm::dot(pose.rotation, heading.pose.rotation)) > 1 - kNear &&
         std::abs(camera.fieldOfView - heading.fieldOfView) < kNear;
}

}  // namespace

// A caster is three times as coarse as it looks from the eye, since a softened shadow shows less than the
// thing, and twice as coarse again in the coarser map of an area beyond; or as a texel of the map, whichever
// is coarser.
struct ScenePass::CasterSearch {
  CasterSearch(const Mat4& framing, int texels, const Resolution& ofView, const PartList& seen)
      : window(WindowOnAll(seen, framing)), frustum(framing, window), resolution(ofView) {
    resolution.leastCell = ShadowMap::TexelSize(framing, texels);
    resolution.coarseness = kCasterCoarseness * ShadowMap::Coarseness(texels);
    resolution.seesPictures = false;
  }

  Rect window;  ///< Where in the map the shadows fall on what is seen.
  Frustum frustum;
  Resolution resolution;
};

std::optional<Shot> ScenePass::Draw(const Camera& camera, Shot shot, const MultisampleTarget& target) {
  World& world = camera.GetWorld();
  const AreaMap areas = camera.Sees(0) ? AreaMap(world) : AreaMap();
  const std::vector<AreaMap::Seen> seen = SeenIn(areas, shot);
  m_Models.Survey(world, shot.view.layerMask, areas);
  CameraMemory& memory = m_Cameras[&camera];
  memory.Follow(shot.ViewProjection(), world.Time());
  if (memory.gliding && !shot.isOverlay) shot = shot.Scaled(kGlidingShare);
  if (!GetReady(camera, shot, areas, seen, memory)) {
    memory.heldCover = 1;
    return std::nullopt;
  }
  // At rest, the view's own first frames, which settle it, come first.
  const bool settled = !memory.atRest || world.Time() - memory.restsSince >= kSettlingSeconds;
  if (camera.heading && settled && !IsThere(camera, *camera.heading))
    Foresee(camera, *camera.heading, shot, areas, memory);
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
  // What lies behind a door in sight is kept at hand too, since the door may open.
  const std::vector<ModelTracker::Sighted> others =
      SightedBeyond(SeenIn(areas, shot, AreaMap::Doors::kOpen), shot.ViewProjection());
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

// A glide to a place that it has not seen for a while, or a cut to one, would get all that it sees there
// ready at once, when it came in sight. The frames before get a little of it ready each, in the order in
// which a frame there would: they load its models, with the pictures read aside, coarsen the parts that it
// sees, and then the casters of its shadows.
void ScenePass::Foresee(const Camera& camera, const Camera::Heading& heading, Shot shot, const AreaMap& areas,
                        CameraMemory& memory) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + kForesightTime;
  const auto inTime = [&] { return Clock::now() < deadline; };
  shot.view.view = camera.ViewMatrixAt(heading);
  shot.view.projection = camera.ProjectionMatrixAt(heading);
  shot.view.eye = camera.WorldPoseAt(heading).position;
  const Mat4 viewProjection = shot.ViewProjection();
  // A door in sight may open once the camera is there, as the cottage's does when it is unlocked.
  const std::vector<AreaMap::Seen> seen = SeenIn(areas, shot, AreaMap::Doors::kOpen);
  std::erase_if(memory.ahead, [&](const auto& map) { return !IsSeen(map.first, seen); });
  const Resolution resolution = ResolutionOf(shot, memory.gliding);
  const ModelTracker::Loaded loaded =
      m_Models.Prepare(seen.front().area, SightedBeyond(seen, viewProjection), resolution, deadline);
  if (loaded != ModelTracker::Loaded::kNothing) return;
  std::vector<PartList> parts;
  PartList all;
  for (const auto& [area, window] : seen) {
    const Resolution inArea = ResolutionIn(shot, memory.gliding, area != seen.front().area);
    const Frustum frustum(viewProjection, window);
    if (!inTime() || !m_Models.Foresee(area, frustum, inArea, deadline)) return;
    // As shapes: a view that sees the pictures would read at once any that lack detail, and these have been
    // read aside with the detail that the view will want.
    Resolution shapes = inArea;
    shapes.seesPictures = false;
    parts.push_back(m_Models.PartsWithin(area, frustum, shapes));
    all.insert(all.end(), parts.back().begin(), parts.back().end());
  }
  memory.foresight.Follow(shot.view, all, camera.GetWorld().Time());
  for (size_t i = 0; i < seen.size(); ++i) {
    if (parts[i].empty()) continue;
    const int texels = ShadowTexels(i > 0);
    const Lighting lighting(seen[i].area, shot.view, memory.foresight, {}, texels);
    const CasterSearch casters(lighting.ShadowFraming(), texels, resolution, parts[i]);
    if (!inTime() || !m_Models.Foresee(seen[i].area, casters.frustum, casters.resolution, deadline)) return;
    // A camera that glides draws the shadows on its way in, and a map that the view has already serves.
    const auto shown = memory.shadows.find(seen[i].area);
    const bool served = shown != memory.shadows.end() && shown->second.Texels() == texels &&
                        shown->second.Serves(lighting.ShadowFraming());
    if (!memory.atRest || served) continue;
    // Making a map takes a few milliseconds, so it is made only while the frame has time left.
    if (!inTime()) return;
    ShadowMap& map = MapOfSize(memory.ahead, seen, seen[i].area, texels);
    if (!DrawShadowsAhead(seen[i].area, lighting.ShadowFraming(), casters, map)) return;
  }
}

PartList ScenePass::CastersOf(const Area* area, const CasterSearch& search) {
  PartList casters = m_Models.PartsWithin(area, search.frustum, search.resolution);
  std::erase_if(casters, [](const DrawnPart* part) { return !part->CastsShadow(); });
  return casters;
}

bool ScenePass::DrawShadowsAhead(const Area* area, const Mat4& framing, const CasterSearch& search,
                                 ShadowMap& shadows) {
  const PartList casters = CastersOf(area, search);
  const ShadowMap::Casters all{.parts = casters, .seen = search.window, .moving = true};
  return shadows.DrawAhead(framing, all, kForeseenShadowTriangles, m_DepthOnly, m_ShadowBatches, m_Gpu.stats);
}

void ScenePass::CameraMemory::Follow(const Mat4& viewProjection, double now) {
  drawn = true;
  const bool movedBefore = !atRest;
  atRest = std::exchange(lastViewProjection, viewProjection) == viewProjection;
  const bool followsOn = now - std::exchange(lastDrawnAt, now) <= World::kLongestFrame;
  gliding = !atRest && movedBefore && followsOn;
  if (!atRest) restsSince = now;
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
    const Resolution resolution = ResolutionIn(shot, memory.gliding, area != seen.front().area);
    parts.push_back(m_Models.PartsWithin(area, Frustum(shot.ViewProjection(), window), resolution));
    all.insert(all.end(), parts.back().begin(), parts.back().end());
  }
  Attention& attention = memory.attention;
  memory.steadyShadowsChanged = false;
  attention.Follow(shot.view, all, camera.GetWorld().Time());
  if (camera.Sees(0)) m_Lamps.Follow(camera.GetWorld(), attention.HasCut());

  std::vector<LitArea> lit;
  for (size_t i = 0; i < seen.size(); ++i) {
    if (parts[i].empty()) continue;
    const Area* area = seen[i].area;
    const bool beyond = i > 0;
    Lamps::Burning lamps = m_Lamps.In(area, areas, attention.Center());
    // Far off, the lamps' flicker would show little, and would make the area new in every frame.
    const bool steady = beyond || FlickerFarFrom(lamps, shot.view.eye);
    if (steady) lamps = m_Lamps.In(area, areas, attention.Center(), true);
    const int texels = ShadowTexels(beyond);
    Lighting lighting(area, shot.view, attention, std::move(lamps), texels);
    ShadowMap& map = MapFor(memory.shadows, memory.ahead, seen, area, texels, lighting);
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
  std::erase_if(memory.shadows, [&](const auto& map) { return !IsSeen(map.first, seen); });
  if (!camera.heading || !memory.atRest) memory.ahead.clear();
  return lit;
}

bool ScenePass::UpdateShadows(const Area* area, const Mat4& framing, const Resolution& resolution,
                              const PartList& seen, const CameraMemory& memory, ShadowMap& shadows,
                              Casting casting) {
  if (casting == Casting::kLeftOut) return false;
  const CasterSearch search(framing, shadows.Texels(), resolution, seen);
  const PartList casters = CastersOf(area, search);
  if (casting == Casting::kFound) return false;
  // Moving from its first step, since a key light that follows the view has turned a little by then.
  const bool jumped = memory.attention.HasCut();
  const ShadowMap::Casters all{
      .parts = casters, .seen = search.window, .moving = !memory.atRest && !jumped, .jumped = jumped};
  return shadows.Update(framing, all, m_DepthOnly, m_ShadowBatches, m_Gpu.stats);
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
