/*
 * Builds a box with optional rounded edges, one grid of vertices for each requested face. Stops
 * places the grid lines on the unrounded box, and VertexAt pulls each grid point onto the rounded
 * surface. Neighbouring faces meet halfway round their common bevel, at 45 degrees.
 */
#include <algorithm>
#include <array>
#include <ranges>

#include "engine/shapes/meshing.h"
#include "engine/shapes/shape_fields.h"
#include "engine/shapes/solids.h"

namespace tarnwick {
namespace {

/// A side of the box, with the axes that run to the right and upwards when it is seen from outside.
struct Face {
  std::string_view name;
  int across, up;
  float acrossSign, upSign;
};

// The signs matter: the cross product of up and across must point out of the box, which puts front
// at negative z.
constexpr std::array<Face, 6> kFaces{{
    {"front", 0, 1, 1, 1},
    {"back", 0, 1, -1, 1},
    {"right", 2, 1, 1, 1},
    {"left", 2, 1, -1, 1},
    {"top", 0, 2, 1, 1},
    {"bottom", 0, 2, 1, -1},
}};

std::vector<Face> ReadFaces(const Value& names) {
  if (names.IsNil()) return {kFaces.begin(), kFaces.end()};
  std::vector<Face> faces;
  // Words are parted by exactly one space; a doubled space makes an empty word, which is refused.
  // A face named twice is built twice.
  for (const auto word : std::views::split(names.AsText(), ' ')) {
    const auto face = std::ranges::find(kFaces, std::string_view(word.begin(), word.end()), &Face::name);
    if (face == kFaces.end()) throw ContentError("unknown face in \"" + names.AsText() + "\"");
    faces.push_back(*face);
  }
  return faces;
}

int ReadGrain(const Value& axis) {
  if (axis.IsNil()) return 0;
  const size_t index = std::string_view("xyz").find(axis.AsText());
  // The length is tested too, because find would accept "xy" at index 0.
  if (axis.AsText().size() != 1 || index == std::string_view::npos)
    throw ContentError("grain must be x, y or z");
  return static_cast<int>(index);
}

class Box : public Shape {
 public:
  // The bevel stays below the smallest half side, so each face keeps a flat part.
  Box(const Value& description, float detail)
      : m_Half(description["size"].AsVec3() / 2.0f),
        m_Bevel(std::min(FloatOr(description["bevel"], 0), 0.98f * std::min({m_Half.x, m_Half.y, m_Half.z}))),
        m_Cell(ReadPositive(description, "cell", kDefaultCell) / detail),
        m_BevelSteps(m_Bevel > 0 ? StepCount(detail) : 0),
        m_Worn(FloatOr(description["worn"], 1)),
        m_Grain(ReadGrain(description["grain"])),
        m_Faces(ReadFaces(description["faces"])) {
    // A negative size makes the limit on the bevel negative as well, so this one test catches
    // both.
    if (m_Bevel < 0) throw ContentError("size and bevel must not be negative");
  }

  Bounds LocalBounds() const override { return {-m_Half, m_Half}; }

  Mesh BuildMesh() const override {
    Mesh mesh;
    for (const Face& face : m_Faces) {
      const std::vector<float> columns = Stops(face.across), rows = Stops(face.up);
      AddGrid(mesh, Size(columns.size(), rows.size()) - 1, [&](int column, int row) {
        return VertexAt(face, {columns[column], rows[row]});
      });
    }
    return mesh;
  }

 private:
  /// Where vertices lie along an axis of the unrounded box. Each face holds half of the bevels around it.
  std::vector<float> Stops(int axis) const {
    const float flat = m_Half[axis] - m_Bevel;
    const int cells = StepCount(2 * flat / m_Cell);
    std::vector<float> stops;
    // Indices below 0 or above the cell count lie in the bevels, where the tangent spaces the
    // stops by equal angles. With half side 1, bevel 0.2, one cell and two bevel steps, the stops
    // are -1, -0.883, -0.8, 0.8, 0.883 and 1.
    for (int i = -m_BevelSteps; i <= cells + m_BevelSteps; ++i) {
      const int cell = std::clamp(i, 0, cells);
      const float turn = 45.0f * (i - cell) / std::max(m_BevelSteps, 1);
      stops.push_back(flat * (2.0f * cell / cells - 1) + m_Bevel * std::tan(glm::radians(turn)));
    }
    return stops;
  }

  Vertex VertexAt(const Face& face, Vec2 spot) const {
    Vec3 across(0), up(0);
    across[face.across] = face.acrossSign;
    up[face.up] = face.upSign;
    const Vec3 outward = glm::cross(up, across);
    const Vec3 point = across * spot.x + up * spot.y + outward * m_Half;
    // The nearest point of the box shrunk by the bevel is the centre of the rounding. Without a
    // bevel it equals the point itself and gives no direction, hence the outward normal.
    const Vec3 core = glm::clamp(point, m_Bevel - m_Half, m_Half - m_Bevel);
    const Vec3 normal = m_Bevel > 0 ? Direction(point - core) : outward;
    // Swapped where needed so that u follows the grain on every face that contains its axis.
    const Vec2 uv = face.up == m_Grain ? Vec2(spot.y, spot.x) : Vec2(spot.x, -spot.y);
    return {core + normal * m_Bevel, normal, uv * kRepeatsPerUnit,
            Vec3(glm::dot(normal, outward) < 0.99f ? m_Worn : 1)};
  }

  Vec3 m_Half;
  float m_Bevel;
  float m_Cell;
  int m_BevelSteps;
  float m_Worn;
  int m_Grain;
  std::vector<Face> m_Faces;
};

}  // namespace

ShapePtr ReadBox(const Value& description, float detail) {
  description.AllowOnly({"size", "bevel", "cell", "faces", "worn", "grain"});
  return std::make_shared<Box>(description, detail);
}

}  // namespace tarnwick
