/*
 * Makes a smooth sheet from rows of points. The rows are checked for equal length, smoothed along
 * and then across, and kept as a grid that both the bounds and the mesh read. Normals come from
 * neighbouring grid points, with care for rows that shrink to a point or close on themselves. A
 * two-sided sheet gets a second grid just behind the first.
 */
#include <algorithm>

#include "engine/shapes/meshing.h"
#include "engine/shapes/shape_fields.h"
#include "engine/shapes/solids.h"

namespace tarnwick {
namespace {

using Rows = std::vector<std::vector<Vec3>>;

/// The back of a two-sided surface lies this far behind its front, so that each is lit on its own.
constexpr float kThickness = 0.006f;

bool AreTogether(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-5f; }

Rows ReadRows(const Value& list) {
  Rows rows;
  for (const Value& row : list.Items()) rows.push_back(ReadPoints(row, 2));
  if (rows.size() < 2) throw ContentError("expected at least 2 rows");
  // Equal lengths matter because SmoothAndTranspose sizes its columns by the first row.
  if (std::ranges::any_of(rows, [&](const auto& row) { return row.size() != rows[0].size(); }))
    throw ContentError("the rows differ in length");
  return rows;
}

/// Smooths each row, and makes columns of them.
Rows SmoothAndTranspose(const Rows& rows, int steps) {
  // Must equal the length SmoothCurve returns: 3 points in 2 steps give 5.
  Rows columns((rows[0].size() - 1) * steps + 1);
  for (const auto& row : rows) {
    const std::vector<Vec3> curve = SmoothCurve(row, steps);
    for (size_t i = 0; i < curve.size(); ++i) columns[i].push_back(curve[i]);
  }
  return columns;
}

class Surface : public Shape {
 public:
  Surface(const Value& description, float detail) : m_IsTwoSided(FlagOr(description["two_sided"], false)) {
    const int steps = StepCount(ReadPositive(description, "steps", 1) * detail);
    // The first pass smooths along the rows and leaves columns; the second smooths those and turns
    // them back, so m_Rows is again indexed by row, then column.
    m_Rows = SmoothAndTranspose(SmoothAndTranspose(ReadRows(description["rows"]), steps), steps);
    m_Cells = Size(m_Rows[0].size(), m_Rows.size()) - 1;
  }

  Bounds LocalBounds() const override {
    Bounds bounds;
    // The back can stick out by the thickness in whichever direction the normals point, hence the
    // margin on all sides.
    for (const auto& row : m_Rows) bounds.Add(BoundsOf(row, m_IsTwoSided ? kThickness : 0));
    return bounds;
  }

  Mesh BuildMesh() const override {
    Mesh mesh;
    AddGrid(mesh, m_Cells, [&](int column, int row) { return FrontAt(column, row); });
    // Seen from behind, right and left change places, so the columns run backwards to make these
    // triangles face the other way.
    if (m_IsTwoSided)
      AddGrid(mesh, m_Cells, [&](int column, int row) { return BackAt(m_Cells.x - column, row); });
    return mesh;
  }

 private:
  Vertex FrontAt(int column, int row) const {
    const Vec2 part = Vec2(column, row) / Vec2(m_Cells);
    // Taken between the rows on either side, or from the row itself at the top and bottom edges.
    const Vec3 up = m_Rows[std::min(row + 1, m_Cells.y)][column] - m_Rows[std::max(row - 1, 0)][column];
    return {m_Rows[row][column], Direction(glm::cross(up, Across(column, row))), {part.x, 1 - part.y}};
  }

  Vertex BackAt(int column, int row) const {
    // Shares the front's uv, so the picture reads mirrored from behind.
    const Vertex front = FrontAt(column, row);
    return {front.position - front.normal * kThickness, -front.normal, front.uv};
  }

  /// A row that is one point (a tip or a pole) borrows its neighbour's direction; a closed row has no seam.
  Vec3 Across(int column, int row) const {
    // Judged by the first two points alone.
    const bool isPoint = AreTogether(m_Rows[row][0], m_Rows[row][1]);
    const auto& points = m_Rows[isPoint ? (row > 0 ? row - 1 : 1) : row];
    const bool isEnd = column == 0 || column == m_Cells.x;
    // Both ends of a closed row use the same two neighbours, so their normals agree and the light
    // shows no seam.
    if (isEnd && AreTogether(points.front(), points.back())) return points[1] - points[m_Cells.x - 1];
    return points[std::min(column + 1, m_Cells.x)] - points[std::max(column - 1, 0)];
  }

  bool m_IsTwoSided;
  Rows m_Rows;
  Size m_Cells{0};
};

}  // namespace

ShapePtr ReadSurface(const Value& description, float detail) {
  description.AllowOnly({"rows", "steps", "two_sided"});
  return std::make_shared<Surface>(description, detail);
}

}  // namespace tarnwick
