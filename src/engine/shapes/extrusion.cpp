/*
 * Turns a flat outline with optional holes into a solid of some depth with bevelled edges. Each
 * loop is cleaned and wound, then becomes a Rim: the edge of the flat face, moved inwards by the
 * bevel. AddSides sweeps each rim through the depth, and the triangulated face between the rims
 * closes both ends. Long edges are halved by the same test in both, so their vertices match.
 */
#include <algorithm>
#include <map>

#include "engine/shapes/meshing.h"
#include "engine/shapes/polygon.h"
#include "engine/shapes/shape_fields.h"
#include "engine/shapes/solids.h"

namespace tarnwick {
namespace {

/// An outline keeps an edge where it turns by more than 50 degrees.
constexpr float kCreaseCosine = 0.64f;
// So large that ordinary shapes are not subdivided unless a cell is given.
constexpr float kNoCell = 1e6f;

/// A point of the flat face's edge. The bevel reaches out from it along `reach`.
struct RimPoint {
  Vec2 position;
  Vec2 reach;
  Vec2 normal;
};
using Rim = std::vector<RimPoint>;

// Points that nearly coincide are dropped, also where the loop closes, because an edge without
// length has no normal. Outlines run anticlockwise and holes clockwise, so the solid is always on
// the left.
Loop ReadLoop(const Value& list, bool anticlockwise) {
  Loop loop;
  const auto together = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
  for (Vec3 point : ReadPoints(list, 3))
    if (loop.empty() || !together(loop.back(), Vec2(point))) loop.emplace_back(point);
  if (together(loop.front(), loop.back())) loop.pop_back();
  if (SignedArea(loop) == 0) throw ContentError("an outline must have an area");
  if ((SignedArea(loop) > 0) != anticlockwise) std::ranges::reverse(loop);
  return loop;
}

// Points to the right of the edge, away from the solid: from (0, 0) to (1, 0) it gives (0, -1).
Vec2 NormalOfEdge(Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

Rim RimOf(const Loop& loop, float bevel) {
  Rim rim;
  for (size_t i = 0, count = loop.size(); i < count; ++i) {
    const Vec2 in = NormalOfEdge(loop[(i + count - 1) % count], loop[i]),
               out = NormalOfEdge(loop[i], loop[(i + 1) % count]);
    const Vec2 middle = Vec2(Direction(Vec3(in + out, 0)));
    // Lengthened so that both edges move by the full bevel, up to 2.5 times. At the corner (1, 0)
    // of a square the mitre is (1, -1), and a bevel of 0.1 moves the point to (0.9, 0.1).
    const Vec2 mitre = middle / std::max(0.4f, glm::dot(middle, in));
    const Vec2 position = loop[i] - mitre * bevel;
    // A gentle turn keeps one point with a blended normal. A sharp outward corner gets two points
    // that reach apart, so the bevel cuts it off with a narrow strip. A sharp inward corner gets
    // two points that differ only in their normals.
    if (glm::dot(in, out) > kCreaseCosine)
      rim.push_back({position, mitre, middle});
    else if (Cross(in, out) > 0)
      rim.insert(rim.end(), {{position, in, in}, {position, out, out}});
    else
      rim.insert(rim.end(), {{position, mitre, in}, {position, mitre, out}});
  }
  return rim;
}

Loop PositionsOf(const Rim& rim) {
  Loop loop;
  for (const RimPoint& point : rim)
    if (loop.empty() || loop.back() != point.position) loop.push_back(point.position);
  return loop;
}

Triangle LongestEdgeFirst(Triangle corners) {
  const auto length = [&](int edge) { return glm::distance(corners[edge], corners[(edge + 1) % 3]); };
  // Rotating keeps the winding, which a swap would reverse.
  std::ranges::rotate(corners, corners.begin() + std::ranges::max({0, 1, 2}, {}, length));
  return corners;
}

/// One flat face, whose triangles share their vertices.
struct Cap {
  float side;
  // Looked up by exact coordinates. Neighbouring triangles compute the same midpoint for a common
  // edge, so they find the same vertex.
  std::map<std::pair<float, float>, uint32_t> indices;
};

class Extrusion : public Shape {
 public:
  Extrusion(const Value& description, float detail)
      : m_Half(ReadPositive(description, "depth") / 2),
        m_Bevel(std::clamp(FloatOr(description["bevel"], 0), 0.0f, m_Half * 0.98f)),
        m_BevelSteps(m_Bevel > 0 ? StepCount(detail) : 0),
        m_Cell(ReadPositive(description, "cell", kNoCell) / detail),
        m_FitsPicture(FlagOr(description["fit"], false)),
        m_Rims{RimOf(ReadLoop(description["outline"], true), m_Bevel)} {
    // The outline alone sets the bounds, counted at the flat face and at the full reach of the
    // bevel; holes are taken to lie within it.
    for (const RimPoint& point : m_Rims[0])
      for (Vec2 spot : {point.position, point.position + point.reach * m_Bevel})
        for (float z : {-m_Half, m_Half}) m_Bounds.Add(Vec3(spot, z));
    if (description["holes"].IsNothing()) return;
    for (const Value& hole : description["holes"].Items())
      m_Rims.push_back(RimOf(ReadLoop(hole, false), m_Bevel));
  }

  Bounds LocalBounds() const override { return m_Bounds; }

  Mesh BuildMesh() const override {
    Mesh mesh;
    for (const Rim& rim : m_Rims) AddSides(mesh, rim);
    const std::vector<Triangle> face = Face();
    for (Cap cap : {Cap{-1}, Cap{1}})
      for (const Triangle& triangle : face) AddToCap(mesh, cap, triangle);
    return mesh;
  }

 private:
  std::vector<Triangle> Face() const {
    std::vector<Loop> holes(m_Rims.size() - 1);
    std::transform(m_Rims.begin() + 1, m_Rims.end(), holes.begin(), PositionsOf);
    return Triangulate(PositionsOf(m_Rims[0]), std::move(holes));
  }

  /// Sides and caps both halve an edge while it is too long, so they meet without cracks.
  bool IsTooLong(Vec2 from, Vec2 to) const { return glm::distance(from, to) > m_Cell * 1.5f; }

  void ExtendRim(Rim& rim, const RimPoint& to) const {
    // A copy, since push_back may move the points. With a cell of 1, an edge of length 4 is halved
    // twice into four pieces of 1.
    const RimPoint from = rim.back();
    if (!IsTooLong(from.position, to.position)) return rim.push_back(to);
    ExtendRim(rim, {(from.position + to.position) / 2.0f, (from.reach + to.reach) / 2.0f,
                    glm::normalize(from.normal + to.normal)});
    ExtendRim(rim, to);
  }

  void AddSides(Mesh& mesh, const Rim& corners) const {
    // Starts from the last corner so that the sweep closes. That corner appears at both ends, with
    // different distances for the texture.
    Rim rim{corners.back()};
    for (const RimPoint& corner : corners) ExtendRim(rim, corner);
    std::vector<float> distances{0};
    for (size_t i = 1; i < rim.size(); ++i)
      distances.push_back(distances.back() + glm::distance(rim[i - 1].position, rim[i].position));
    const int cuts = StepCount(2 * m_Half / m_Cell);
    AddGrid(mesh, Size(cuts + 2 * m_BevelSteps, rim.size() - 1), [&](int column, int row) {
      // Columns run through the depth: bevel, straight part, bevel. With one cut and two bevel
      // steps, the six columns turn by -90, -45, 0, 0, 45 and 90 degrees. The outer ones land on
      // the rim's own position, where the caps begin.
      const int cut = std::clamp(column - m_BevelSteps, 0, cuts);
      const Vec2 turn = OnCircle(90.0f * (column - m_BevelSteps - cut) / std::max(m_BevelSteps, 1));
      const Vec3 core(rim[row].position, (2.0f * cut / cuts - 1) * (m_Half - m_Bevel));
      return VertexAt(core + Vec3(rim[row].reach * turn.x, turn.y) * m_Bevel,
                      Vec3(rim[row].normal * turn.x, turn.y), {core.z, distances[row]});
    });
  }

  void AddToCap(Mesh& mesh, Cap& cap, const Triangle& triangle) const {
    // Splitting the longest edge first keeps the pieces from becoming slivers; once it is short
    // enough, so are the other two.
    auto [a, b, c] = LongestEdgeFirst(triangle);
    if (IsTooLong(a, b)) {
      AddToCap(mesh, cap, {a, (a + b) / 2.0f, c});
      return AddToCap(mesh, cap, {(a + b) / 2.0f, b, c});
    }
    // The cap at negative z faces the other way, so its winding is reversed.
    if (cap.side < 0) std::swap(b, c);
    const std::array indices{IndexOf(mesh, cap, a), IndexOf(mesh, cap, b), IndexOf(mesh, cap, c)};
    AddTriangle(mesh, indices[0], indices[1], indices[2]);
  }

  uint32_t IndexOf(Mesh& mesh, Cap& cap, Vec2 spot) const {
    const auto [entry, isNew] = cap.indices.try_emplace({spot.x, spot.y}, mesh.vertices.size());
    if (isNew)
      mesh.vertices.push_back(VertexAt(Vec3(spot, cap.side * m_Half), {0, 0, cap.side}, {spot.x, -spot.y}));
    return entry->second;
  }

  /// `spot` is where the vertex lies on the unrolled surface.
  Vertex VertexAt(Vec3 position, Vec3 normal, Vec2 spot) const {
    if (m_FitsPicture) {
      // Stretches one picture over the whole outline, with v running downwards. The sides take the
      // picture's colours at their own x and y.
      const Vec3 part = (position - m_Bounds.min) / m_Bounds.Extent();
      return {position, normal, {part.x, 1 - part.y}};
    }
    return {position, normal, spot * kRepeatsPerUnit};
  }

  // The order matters: the bevel is limited by m_Half, and the steps and rims are made from the
  // bevel.
  float m_Half;
  float m_Bevel;
  int m_BevelSteps;
  float m_Cell;
  bool m_FitsPicture;
  std::vector<Rim> m_Rims;
  Bounds m_Bounds;
};

}  // namespace

ShapePtr ReadExtrusion(const Value& description, float detail) {
  description.AllowOnly({"outline", "holes", "depth", "bevel", "cell", "fit"});
  return std::make_shared<Extrusion>(description, detail);
}

}  // namespace tarnwick
