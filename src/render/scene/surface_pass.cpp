/*
 * Turns one area's parts into batch draws, for the solid ones and for the blended ones apart.
 * Either way the parts are picked and put in order, and DrawRuns then cuts the list wherever the
 * drawing state changes and hands each run to the batch cache. Programs are built when a variant
 * first turns up and are kept from then on. The depth mask stays as the last run set it, so
 * whoever draws or clears next must set its own.
 */
#include "render/scene/surface_pass.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

namespace tarnwick {
namespace {

enum TextureUnit { kPictureUnit, kMatcapUnit, kShadowUnit };

/// A software renderer's threads start on the pixels only when flushed, and idle while vertices are lit.
constexpr int kTrianglesPerFlush = 12000;

template <class Test>
PartList Those(const PartList& parts, Test test) {
  PartList chosen;
  std::ranges::copy_if(parts, std::back_inserter(chosen), [&](const DrawnPart* part) { return test(*part); });
  return chosen;
}

bool IsBlended(const DrawnPart& part) { return part.IsDecal() || part.IsTranslucent(); }

/// Ice and fading things hide their own far side; glass and decals hide nothing.
bool WritesDepth(const DrawnPart& part) {
  const Surface& surface = part.mesh->surface;
  return !part.IsDecal() && (!surface.translucent || surface.finish == Finish::Ice);
}

}  // namespace

SurfacePass::Variant SurfacePass::VariantOf(const DrawnPart& part) {
  return {IsBlended(part), part.mesh->surface.finish, part.picture != nullptr};
}

// Props come before the shell, which casts no shadow, so that the pixels they hide are never shaded.
void SurfacePass::DrawSolid(const Shot& shot, const LitArea& area) {
  PartList solid = Those(area.parts, std::not_fn(IsBlended));
  // False sorts before true, so the shell ends up last. The other keys bring parts of like state
  // together, which makes for fewer and longer runs.
  std::ranges::stable_sort(solid, {}, [&](const DrawnPart* part) {
    const Surface& surface = part->mesh->surface;
    const bool shell = !surface.castsShadow && surface.finish == Finish::Matte;
    return std::tuple(shell, -static_cast<int>(surface.finish), std::string_view(surface.picture),
                      part->restless);
  });
  DrawRuns(shot, area, solid);
}

void SurfacePass::DrawBlended(const Shot& shot, const LitArea& area) {
  // The negative offset pulls decals towards the eye in depth, so that they are not lost in the
  // surface that they lie on.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -8);
  DrawRuns(shot, area, Those(area.parts, std::mem_fn(&DrawnPart::IsDecal)));
  glDisable(GL_POLYGON_OFFSET_FILL);

  PartList clear =
      Those(area.parts, [](const DrawnPart& part) { return part.IsTranslucent() && !part.IsDecal(); });
  // Order matters more than batching here: centres 4, 9 and 6 away are drawn as 9, 6, 4, and only
  // neighbours of like state share a run.
  std::ranges::stable_sort(clear, std::greater(), [&](const DrawnPart* part) {
    return glm::distance(part->bounds.Center(), shot.view.eye);
  });
  DrawRuns(shot, area, clear);
}

void SurfacePass::DrawRuns(const Shot& shot, const LitArea& area, const PartList& parts) {
  // DrawRun reads the picture and the depth writing from a run's first part alone, so whatever it
  // takes from there must be part of this state.
  const auto stateOf = [&](const DrawnPart* part) {
    return std::tuple(VariantOf(*part), part->picture.get(), part->restless, WritesDepth(*part));
  };
  m_Matcap.Bind(kMatcapUnit);
  area.shadows.Bind(kShadowUnit);
  Viewpoint viewpoint = Viewpoint::Near(shot.view.eye);
  viewpoint.sees = area.drawnWithin;
  std::optional<Variant> used;
  for (auto first = parts.begin(); first != parts.end();) {
    const auto state = stateOf(*first);
    const auto end =
        std::find_if(first, parts.end(), [&](const DrawnPart* part) { return stateOf(part) != state; });
    // `used` starts empty, so the first run always sets the uniforms for this shot and lighting,
    // even if the program is an old one.
    if (const Variant variant = std::get<Variant>(state); std::exchange(used, variant) != variant) {
      UseProgram(variant, shot, area.lighting);
    }
    DrawRun({std::exchange(first, end), end}, viewpoint);
  }
}

void SurfacePass::UseProgram(Variant variant, const Shot& shot, const Lighting& lighting) {
  const std::string defines =
      fmt::format("#define FINISH {}\n#define BLENDED {:d}\n#define PICTURE {:d}",
                  static_cast<int>(variant.finish), variant.blended, variant.pictured);
  Program& program = m_Programs.try_emplace(variant, "surface", defines).first->second;
  const glm::mat3 turn(shot.view.view);
  program.Use();
  program.Set("uMatcap", kMatcapUnit);
  program.Set("uShadow", kShadowUnit);
  program.Set("uViewProjection", shot.ViewProjection());
  program.Set("uEye", shot.view.eye);
  // A vector times a rotation is turned by its inverse, which gives the view's axes in the world.
  program.Set("uRightwards", kRight * turn);
  program.Set("uBackwards", -kForward * turn);
  program.Set("uAlphaByDepth", shot.alphaByDepth);
  program.Set("uVignette", shot.Vignette());
  lighting.SetUniforms(program);
}

void SurfacePass::DrawRun(std::span<const DrawnPart* const> run, const Viewpoint& viewpoint) {
  const DrawnPart& first = *run.front();
  if (first.picture) first.picture->texture.Bind(kPictureUnit);
  glDepthMask(WritesDepth(first));
  const int before = m_Stats.triangles;
  m_Batches.Draw(run, viewpoint, m_Stats);
  // The count carries over between runs and areas: 7000 triangles and then 6000 make 13000, which
  // flushes and starts again from 0.
  m_UnflushedTriangles += m_Stats.triangles - before;
  if (m_UnflushedTriangles < kTrianglesPerFlush) return;
  glFlush();
  m_UnflushedTriangles = 0;
}

}  // namespace tarnwick
