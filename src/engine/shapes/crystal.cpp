/*
 * Builds a six-sided crystal from three rings of corners: a narrow foot, a wider shoulder and a
 * tip. The constructor fixes the rings, and BuildMesh joins them in two bands of flat facets. The
 * unevenness is computed, not random, so equal radius and height give equal crystals.
 */
#include <algorithm>
#include <array>

#include "engine/shapes/meshing.h"
#include "engine/shapes/shape_fields.h"
#include "engine/shapes/solids.h"

namespace tarnwick {
namespace {

constexpr int kFacets = 6;

class Crystal : public Shape {
 public:
  /// The facets are uneven, in a way that depends on the height, so that no two crystals of a cluster are
  /// alike.
  Crystal(float radius, float height) {
    // The pointed part takes at most 0.6 of the height. With the variation of 13 percent that is
    // 0.678, so the shoulder stays above the foot.
    const float point = std::min(radius * 1.5f, height * 0.6f);
    for (int i = 0; i < kFacets; ++i) {
      const Vec2 out =
          OnCircle(360.0f * i / kFacets) * radius * (1 + 0.14f * std::sin(i * 2.4f + height * 9));
      m_Foot[i] = Vec3(out.x, 0, out.y) * 0.75f;
      m_Shoulder[i] = {out.x, height - point * (1 - 0.13f * std::sin(i * 1.7f + height * 5)), out.y};
    }
    // All six tip corners coincide, slightly off the axis, so the upper band can use the same code
    // although its facets are triangles.
    m_Tip.fill({radius * 0.15f, height, 0});
  }

  Bounds LocalBounds() const override {
    Bounds bounds;
    for (const Ring& ring : {m_Foot, m_Shoulder, m_Tip}) bounds.Add(BoundsOf(ring));
    return bounds;
  }

  Mesh BuildMesh() const override {
    Mesh mesh;
    AddFacets(mesh, {m_Foot, m_Shoulder}, {0, 0.8f}, 1);
    AddFacets(mesh, {m_Shoulder, m_Tip}, {0.85f, 1.2f}, 0);
    return mesh;
  }

 private:
  using Ring = std::array<Vec3, kFacets>;

  static void AddFacets(Mesh& mesh, const std::array<Ring, 2>& rings, Vec2 v, float topWidth) {
    for (int i = 0; i < kFacets; ++i) {
      // One normal serves all four corners, and facets share no vertices, which keeps the edges
      // sharp.
      const Vec3 normal =
          Direction(glm::cross(rings[1][i] - rings[0][i], rings[0][(i + 1) % kFacets] - rings[0][i]));
      AddGrid(mesh, {1, 1}, [&](int column, int row) {
        const float u = (2.0f * column - 1) * (row == 0 ? 1 : topWidth);
        return Vertex{rings[row][(i + column) % kFacets], normal, {u, v[row]}};
      });
    }
  }

  Ring m_Foot, m_Shoulder, m_Tip;
};

}  // namespace

ShapePtr ReadCrystal(const Value& description, float /*detail*/) {
  description.AllowOnly({"radius", "height"});
  return std::make_shared<Crystal>(ReadPositive(description, "radius"), ReadPositive(description, "height"));
}

}  // namespace tarnwick
