/*
 * Turns a picture's fit into geometry. CutPatches cuts each axis into spans and crosses them into
 * patches, so a picture can be sliced or tiled along one axis and stretched along the other.
 * ShownSize works from the same fit, but answers how many pixels the whole picture would cover.
 */
#include "engine/canvas/sprite.h"

#include <algorithm>
#include <limits>

namespace tarnwick {
namespace {

/// A patch seen along one axis.
struct Span {
  float from, to, sourceFrom, sourceTo;
};

std::vector<Span> Slices(float from, float to, float border, float slice) {
  return {{from, from + border, 0, slice},
          {from + border, to - border, slice, 1 - slice},
          {to - border, to, 1 - slice, 1}};
}

/// Whole copies only, stretched a little, so that an ornament never ends half way.
std::vector<Span> Tiles(float from, float to, float tile) {
  // A length of 100 with tiles of 30 rounds 3.33 to 3 copies of 33.3 each; a length under half a
  // tile still gets one.
  const float count = std::max(1.0f, std::round((to - from) / tile));
  std::vector<Span> spans;
  for (float i = 0; i < count; ++i) {
    // Neighbours work out their common edge from the same fraction, so no gap opens between them.
    spans.push_back({std::lerp(from, to, i / count), std::lerp(from, to, (i + 1) / count), 0, 1});
  }
  return spans;
}

/// Corners that would overlap shrink alike both ways, and so stay round.
Vec2 FittedBorder(Vec2 border, Vec2 extent) {
  // A border of 30 by 30 in an area of 40 by 100 has excesses of 1.5 and 0.6; both sides are
  // divided by 1.5 and become 20.
  const Vec2 excess = 2.0f * border / extent;
  return border / std::max({1.0f, excess.x, excess.y});
}

std::vector<Span> SpansAlong(int axis, Rect area, const PictureFit& fit) {
  const float from = area.min[axis];
  const float to = area.max[axis];
  if (fit.mode == PictureFit::Sliced && fit.border[axis] > 0) {
    return Slices(from, to, FittedBorder(fit.border, area.Extent())[axis], fit.slice[axis]);
  }
  if (fit.mode == PictureFit::Tiled && fit.tile[axis] > 0) return Tiles(from, to, fit.tile[axis]);
  return {{from, to, 0, 1}};
}

Rect LargestInside(Rect area, Vec2 shape) {
  // The tighter axis decides: a square picture of 50 in 200 by 100 has room for 4 and 2, and so
  // becomes 100 by 100.
  const Vec2 room = area.Extent() / shape;
  return Rect::Around(area.Center(), shape * std::min(room.x, room.y));
}

}  // namespace

std::vector<Patch> CutPatches(Rect area, const PictureFit& fit, Size pictureSize) {
  if (area.IsEmpty()) return {};
  if (fit.mode == PictureFit::KeepAspect) area = LargestInside(area, pictureSize);
  std::vector<Patch> patches;
  for (const Span& y : SpansAlong(1, area, fit)) {
    for (const Span& x : SpansAlong(0, area, fit)) {
      const Rect part{{x.from, y.from}, {x.to, y.to}};
      if (!part.IsEmpty())
        patches.push_back({part, {{x.sourceFrom, y.sourceFrom}, {x.sourceTo, y.sourceTo}}});
    }
  }
  return patches;
}

Vec2 ShownSize(const Sprite& sprite) {
  if (!sprite.triangles.empty()) return Vec2(std::numeric_limits<float>::infinity());
  // The lengths of the matrix's columns give the scale even when the sprite is turned.
  const Vec2 pixelsPerUnit(glm::length(Vec3(sprite.toScreen[0])), glm::length(Vec3(sprite.toScreen[1])));
  const PictureFit& fit = sprite.fit;
  Vec2 units = sprite.area.Extent();
  for (int axis = 0; axis < 2; ++axis) {
    if (fit.mode == PictureFit::Sliced && fit.border[axis] > 0 && fit.slice[axis] > 0) {
      // A corner 20 wide that shows 0.25 of the picture enlarges it as much as a whole picture 80
      // wide, even if the area is narrower.
      units[axis] = std::max(units[axis], fit.border[axis] / fit.slice[axis]);
    } else if (fit.mode == PictureFit::Tiled && fit.tile[axis] > 0) {
      units[axis] = fit.tile[axis];
    }
  }
  return units * pixelsPerUnit;
}

}  // namespace tarnwick
