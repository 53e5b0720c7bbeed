#include "render/scene/shadow_map.h"

#include <algorithm>
#include <iterator>

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "render/scene/frustum.h"

namespace tarnwick {
namespace {

constexpr float kLeastReach = 14;
/// While the camera moves, a shadow may lag its light by so much, which nobody sees; each time that it is
/// drawn again would cost a good part of every moving frame.
const float kLeastKeptTurn = std::cos(glm::radians(4.0f));
constexpr float kMostKeptShift = 0.2f;  ///< Of half the map's width.

Vec3 TowardsLight(const Mat4& framing) { return glm::normalize(-kForward * glm::mat3(framing)); }

/// Of what the map holds, in the world: the framing squeezes it into a square two units wide, and turns it.
float HalfWidth(const Mat4& framing) { return 1 / glm::length(Vec3(glm::row(framing, 0))); }

size_t TrianglesOf(const DrawnPart& caster) { return caster.mesh->indices.size() / 3; }

}  // namespace

ShadowMap::ShadowMap(int size) : m_Size(size), m_Shown(size) {}

ShadowMap::Sheet::Sheet(int size) : target(Size(size), GL_DEPTH_COMPONENT16) {
  target.Contents().Bind();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  target.Use(target.Whole());
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

// The size changes in steps and the middle moves by whole texels, so that edges do not crawl as the camera
// moves.
Mat4 ShadowMap::Framing(Vec3 towardsLight, Vec3 center, float radius, int size) {
  const float half = std::exp2(std::ceil(std::log2(radius) * 3) / 3);
  const float texel = 2 * half / static_cast<float>(size);
  const float reach = kLeastReach + 2 * half;
  const Mat4 turn = glm::lookAt(Vec3(0), -towardsLight, kUp);
  const Vec3 middle = glm::round(TransformPoint(turn, center) / texel) * texel;
  return glm::ortho(-half, half, -half, half, -reach, reach) * glm::translate(Mat4(1), -middle) * turn;
}

// The width changes in steps of a quarter, as the view's subject comes nearer or goes further; one step
// either way only makes the shadows a little sharper or softer, or leaves the edge of a wide view unshaded,
// for a while.
bool ShadowMap::Serves(const Mat4& drawn, const Mat4& wanted) {
  constexpr float kWidthStep = 1.26f;
  constexpr float kRounding = 0.01f;
  if (drawn == Mat4(0)) return false;
  const float widths = HalfWidth(drawn) / HalfWidth(wanted);
  if (std::max(widths, 1 / widths) > kWidthStep + kRounding) return false;
  const Vec3 middle = TransformPoint(glm::inverse(drawn), Vec3(0));
  return glm::dot(TowardsLight(drawn), TowardsLight(wanted)) >= kLeastKeptTurn &&
         glm::length(Vec2(TransformPoint(wanted, middle))) <= kMostKeptShift;
}

float ShadowMap::TexelSize(const Mat4& framing, int texels) {
  return 2 * HalfWidth(framing) / static_cast<float>(texels);
}

Rect ShadowMap::ToTexels(Rect window) const {
  const float half = static_cast<float>(m_Size) / 2;
  return {glm::floor((window.min + 1.0f) * half), glm::ceil((window.max + 1.0f) * half)};
}

bool ShadowMap::Update(const Mat4& wanted, const Casters& casters, Program& depthOnly, BatchCache& batches,
                       DrawStats& stats) {
  const Drawing drawing{depthOnly, batches, stats};
  const bool serves = Serves(m_Shown.framing, wanted);
  if (casters.moving && serves)
    return Draw(m_Shown, TakeChanges(m_Shown, m_Shown.framing, casters), casters, drawing);
  // Drawing the exact map at once would make the first frame at rest as dear as any of the glide's.
  const bool settles = !casters.moving && !casters.jumped && serves && m_Shown.framing != wanted;
  if (settles || (casters.moving && m_Shown.framing != Mat4(0))) return DrawBeside(wanted, casters, drawing);
  // At rest, after a cut, or where nothing was drawn before, the map is drawn at once as it is wanted.
  m_Next.reset();
  return Draw(m_Shown, TakeChanges(m_Shown, wanted, casters), casters, drawing);
}

bool ShadowMap::DrawBeside(const Mat4& wanted, const Casters& casters, const Drawing& drawing) {
  if (!m_Next) m_Next.emplace(m_Size);
  const Mat4 framing = casters.moving && Serves(m_Next->framing, wanted) ? m_Next->framing : wanted;
  size_t triangles = 0;
  for (const DrawnPart* caster : casters.parts) triangles += TrianglesOf(*caster);
  const Changes changes = TakeChanges(*m_Next, framing, casters, triangles / 2);
  Draw(*m_Next, changes, casters, drawing);
  if (!changes.isWhole) return false;
  std::swap(m_Shown, *m_Next);
  return true;
}

bool ShadowMap::DrawAhead(const Mat4& framing, const Casters& casters, size_t mostNewTriangles,
                          Program& depthOnly, BatchCache& batches, DrawStats& stats) {
  m_Next.reset();
  const Changes changes = TakeChanges(m_Shown, framing, casters, mostNewTriangles);
  Draw(m_Shown, changes, casters, {depthOnly, batches, stats});
  return changes.isWhole;
}

void ShadowMap::Forget() {
  m_Shown.framing = Mat4(0);
  m_Next.reset();
}

bool ShadowMap::Draw(const Sheet& sheet, const Changes& changes, const Casters& casters,
                     const Drawing& drawing) {
  const Rect& patch = changes.patch;
  if (patch.IsEmpty() && changes.added.empty()) return false;
  // Shadows are lifted off their surfaces by a few texels, so what is drawn finer does not shade itself.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2, 2);
  drawing.depthOnly.Use();
  drawing.depthOnly.Set("uViewProjection", sheet.framing);
  const auto draw = [&](const PartList& drawn) {
    std::array<PartList, 2> byRest;
    for (const DrawnPart* caster : drawn) byRest[caster->restless].push_back(caster);
    for (const PartList& parts : byRest) {
      if (!parts.empty()) drawing.batches.Draw(parts, Viewpoint::Of(sheet.framing), drawing.stats);
    }
  };
  if (!patch.IsEmpty()) {
    sheet.Clear(patch);
    PartList within;
    std::ranges::copy_if(casters.parts, std::back_inserter(within), [&](const DrawnPart* caster) {
      const auto found = sheet.footprints.find(caster->stamp);
      return found != sheet.footprints.end() && !found->second.texels.Intersection(patch).IsEmpty();
    });
    draw(within);
  }
  if (!changes.added.empty()) {
    sheet.ClipToInside();
    draw(changes.added);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  return true;
}

// The casters are many and mostly the same from frame to frame, so the footprints are kept and only marked.
ShadowMap::Changes ShadowMap::TakeChanges(Sheet& sheet, const Mat4& framing, const Casters& casters,
                                          size_t mostNewTriangles) {
  Changes changes;
  if (std::exchange(sheet.framing, framing) != framing) {
    sheet.footprints.clear();
    sheet.lingering = {};
    changes.patch = sheet.target.Whole();
  }
  if (!casters.moving) changes.patch = Union(changes.patch, std::exchange(sheet.lingering, {}));
  const uint64_t update = ++m_Updates;
  size_t newTriangles = 0;
  for (const DrawnPart* caster : casters.parts) {
    auto found = sheet.footprints.find(caster->stamp);
    if (found == sheet.footprints.end()) {
      const size_t triangles = TrianglesOf(*caster);
      if (newTriangles > 0 && newTriangles + triangles > mostNewTriangles) {
        changes.isWhole = false;
        continue;
      }
      newTriangles += triangles;
      const Footprint footprint{.texels = ToTexels(WindowOn(caster->bounds, framing)),
                                .finest = caster->finest};
      found = sheet.footprints.emplace(caster->stamp, footprint).first;
      if (casters.moving)
        changes.added.push_back(caster);
      else
        changes.patch = Union(changes.patch, footprint.texels);
    }
    found->second.update = update;
  }
  TakeLeavers(sheet, casters, update, changes);
  // Those that the patch holds are drawn with it.
  std::erase_if(changes.added, [&](const DrawnPart* caster) {
    const Rect& texels = sheet.footprints[caster->stamp].texels;
    return texels.Intersection(changes.patch) == texels;
  });
  return changes;
}

void ShadowMap::TakeLeavers(Sheet& sheet, const Casters& casters, uint64_t update, Changes& changes) const {
  const Rect seen = ToTexels(casters.seen);
  std::erase_if(sheet.footprints, [&](const auto& entry) {
    const Footprint& footprint = entry.second;
    if (footprint.update == update) return false;
    Rect& cleared = casters.moving && MayLinger(footprint, casters, seen) ? sheet.lingering : changes.patch;
    cleared = Union(cleared, footprint.texels);
    return true;
  });
}

// What lies outside the part that is seen falls on nothing that shows, and a coarser copy in the place of a
// finer one shades nearly the same.
bool ShadowMap::MayLinger(const Footprint& gone, const Casters& casters, Rect seen) {
  if (gone.texels.Intersection(seen).IsEmpty()) return true;
  return std::ranges::any_of(casters.parts,
                             [&](const DrawnPart* caster) { return caster->finest == gone.finest; });
}

void ShadowMap::Sheet::Clear(Rect patch) const {
  target.Use(target.Whole());
  if (patch != target.Whole()) ClipTo(patch);
  glClear(GL_DEPTH_BUFFER_BIT);
  ClipTo(patch.Intersection(Inside()));
}

void ShadowMap::Sheet::ClipToInside() const {
  target.Use(target.Whole());
  ClipTo(Inside());
}

Rect ShadowMap::Sheet::Inside() const { return {Vec2(2), target.Whole().max - 2.0f}; }

}  // namespace tarnwick
