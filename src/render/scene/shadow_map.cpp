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

}  // namespace

ShadowMap::ShadowMap(int size) : m_Size(size), m_Target(Size(size), GL_DEPTH_COMPONENT16) {
  Depths().Bind();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  m_Target.Use(m_Target.Whole());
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
bool ShadowMap::Serves(const Mat4& framing) const {
  constexpr float kWidthStep = 1.26f;
  constexpr float kRounding = 0.01f;
  if (m_Framing == Mat4(0)) return false;
  const float widths = HalfWidth(m_Framing) / HalfWidth(framing);
  if (std::max(widths, 1 / widths) > kWidthStep + kRounding) return false;
  const Vec3 middle = TransformPoint(glm::inverse(m_Framing), Vec3(0));
  return glm::dot(TowardsLight(m_Framing), TowardsLight(framing)) >= kLeastKeptTurn &&
         glm::length(Vec2(TransformPoint(framing, middle))) <= kMostKeptShift;
}

float ShadowMap::TexelSize(const Mat4& framing) const {
  return 2 * HalfWidth(framing) / static_cast<float>(m_Size);
}

Rect ShadowMap::ToTexels(Rect window) const {
  const float half = static_cast<float>(m_Size) / 2;
  return {glm::floor((window.min + 1.0f) * half), glm::ceil((window.max + 1.0f) * half)};
}

bool ShadowMap::Update(const Mat4& framing, const Casters& casters, Program& depthOnly, BatchCache& batches,
                       DrawStats& stats) {
  const auto [patch, added] = TakeChanges(framing, casters);
  if (patch.IsEmpty() && added.empty()) return false;
  depthOnly.Use();
  depthOnly.Set("uViewProjection", framing);
  const auto draw = [&](const PartList& drawn) {
    std::array<PartList, 2> byRest;
    for (const DrawnPart* caster : drawn) byRest[caster->restless].push_back(caster);
    for (const PartList& parts : byRest) {
      if (!parts.empty()) batches.Draw(parts, Viewpoint::Of(framing), stats);
    }
  };
  if (!patch.IsEmpty()) {
    Clear(patch);
    PartList within;
    std::ranges::copy_if(casters.parts, std::back_inserter(within), [&](const DrawnPart* caster) {
      return !m_Footprints[caster->stamp].texels.Intersection(patch).IsEmpty();
    });
    draw(within);
  }
  if (!added.empty()) {
    ClipToInside();
    draw(added);
  }
  return true;
}

// The casters are many and mostly the same from frame to frame, so the footprints are kept and only marked.
ShadowMap::Changes ShadowMap::TakeChanges(const Mat4& framing, const Casters& casters) {
  Changes changes;
  if (std::exchange(m_Framing, framing) != framing) {
    m_Footprints.clear();
    m_Lingering = {};
    changes.patch = m_Target.Whole();
  }
  if (!casters.moving) changes.patch = Union(changes.patch, std::exchange(m_Lingering, {}));
  const uint64_t update = ++m_Updates;
  for (const DrawnPart* caster : casters.parts) {
    auto [footprint, isNew] = m_Footprints.try_emplace(caster->stamp);
    if (isNew) {
      footprint->second = {.texels = ToTexels(WindowOn(caster->bounds, framing)), .finest = caster->finest};
      if (casters.moving)
        changes.added.push_back(caster);
      else
        changes.patch = Union(changes.patch, footprint->second.texels);
    }
    footprint->second.update = update;
  }
  const Rect seen = ToTexels(casters.seen);
  std::erase_if(m_Footprints, [&](const auto& entry) {
    const Footprint& footprint = entry.second;
    if (footprint.update == update) return false;
    Rect& cleared = casters.moving && MayLinger(footprint, casters, seen) ? m_Lingering : changes.patch;
    cleared = Union(cleared, footprint.texels);
    return true;
  });
  // Those that the patch holds are drawn with it.
  std::erase_if(changes.added, [&](const DrawnPart* caster) {
    const Rect& texels = m_Footprints[caster->stamp].texels;
    return texels.Intersection(changes.patch) == texels;
  });
  return changes;
}

// What lies outside the part that is seen falls on nothing that shows, and a coarser copy in the place of a
// finer one shades nearly the same.
bool ShadowMap::MayLinger(const Footprint& gone, const Casters& casters, Rect seen) {
  if (gone.texels.Intersection(seen).IsEmpty()) return true;
  return std::ranges::any_of(casters.parts,
                             [&](const DrawnPart* caster) { return caster->finest == gone.finest; });
}

// The border stays clear, so that all beyond the map is lit.
void ShadowMap::Clear(Rect patch) {
  m_Target.Use(m_Target.Whole());
  if (patch != m_Target.Whole()) ClipTo(patch);
  glClear(GL_DEPTH_BUFFER_BIT);
  ClipTo(patch.Intersection(Inside()));
}

Rect ShadowMap::Inside() const { return {Vec2(2), Vec2(static_cast<float>(m_Size - 2))}; }

void ShadowMap::ClipToInside() {
  m_Target.Use(m_Target.Whole());
  ClipTo(Inside());
}

}  // namespace tarnwick
