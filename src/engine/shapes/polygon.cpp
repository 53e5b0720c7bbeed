#include "engine/shapes/polygon.h"

#include <algorithm>
#include <limits>

namespace tarnwick {
namespace {

constexpr float kTolerance = 1e-7f;
constexpr float kWorst = std::numeric_limits<float>::max();

Triangle CornerAt(const Loop& loop, size_t i) {
  return {loop[(i + loop.size() - 1) % loop.size()], loop[i], loop[(i + 1) % loop.size()]};
}

float Side(Vec2 from, Vec2 to, Vec2 point) { return Cross(to - from, point - from); }

/// Whether the way from a corner to a point starts inside the polygon.
bool OpensTowards(const Triangle& corner, Vec2 point) {
  const bool first = Side(corner[0], corner[1], point) > 0, second = Side(corner[1], corner[2], point) > 0;
  return Side(corner[0], corner[1], corner[2]) > 0 ? first && second : first || second;
}

bool Blocks(const Loop& loop, Vec2 from, Vec2 to) {
  for (size_t i = 0; i < loop.size(); ++i) {
    const Vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
    if (a == to || b == to) continue;
    if (Side(from, to, a) * Side(from, to, b) <= 0 && Side(a, b, from) * Side(a, b, to) < 0) return true;
  }
  return false;
}

/// Makes a hole part of the outline, by a cut from its first point to the nearest corner on its right that it
/// can see.
void Bridge(Loop& outline, const Loop& hole) {
  size_t nearest = 0;
  float shortest = kWorst;
  for (size_t i = 0; i < outline.size(); ++i) {
    const float distance = glm::distance(hole[0], outline[i]);
    if (distance >= shortest || outline[i].x < hole[0].x) continue;
    if (!OpensTowards(CornerAt(outline, i), hole[0]) || Blocks(outline, hole[0], outline[i])) continue;
    nearest = i;
    shortest = distance;
  }
  Loop detour = hole;
  detour.insert(detour.end(), {hole[0], outline[nearest]});
  outline.insert(outline.begin() + nearest + 1, detour.begin(), detour.end());
}

bool IsEar(const Triangle& corner, const Loop& loop) {
  const auto [a, b, c] = corner;
  const auto intrudes = [&](Vec2 p) {
    return p != a && p != b && p != c &&
           std::min({Side(a, b, p), Side(b, c, p), Side(c, a, p)}) > -kTolerance;
  };
  return Side(a, b, c) > kTolerance && std::ranges::none_of(loop, intrudes);
}

/// The ear with the shortest cut, which keeps slivers few. A loop that crosses itself may have none, and
/// loses any corner.
size_t BestEar(const Loop& loop) {
  size_t best = 0;
  float shortest = kWorst;
  for (size_t i = 0; i < loop.size(); ++i) {
    const Triangle corner = CornerAt(loop, i);
    const float cut = glm::distance(corner[0], corner[2]);
    if (cut >= shortest || !IsEar(corner, loop)) continue;
    best = i;
    shortest = cut;
  }
  return best;
}

}  // namespace

float SignedArea(const Loop& loop) {
  float twice = 0;
  for (size_t i = 0; i < loop.size(); ++i) twice += Cross(loop[i], loop[(i + 1) % loop.size()]);
  return twice / 2;
}

std::vector<Triangle> Triangulate(Loop outline, std::vector<Loop> holes) {
  // From right to left, so that no cut can run through a hole that is still to come.
  for (Loop& hole : holes)
    std::ranges::rotate(hole, std::ranges::max_element(hole, {}, [](Vec2 p) { return p.x; }));
  std::ranges::stable_sort(holes, {}, [](const Loop& hole) { return -hole[0].x; });
  for (const Loop& hole : holes) Bridge(outline, hole);

  std::vector<Triangle> triangles;
  while (outline.size() > 2) {
    const size_t ear = BestEar(outline);
    const Triangle corner = CornerAt(outline, ear);
    if (Side(corner[0], corner[1], corner[2]) > 0) triangles.push_back(corner);
    outline.erase(outline.begin() + ear);
  }
  return triangles;
}

}  // namespace tarnwick
