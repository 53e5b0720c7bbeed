// The flat shapes that carry a picture.

#include "engine/shapes/meshing.h"
#include "engine/shapes/shape_fields.h"
#include "engine/shapes/solids.h"

namespace tarnwick {
namespace {

// A rectangle in the plane z = 0, cut into cells so that it has vertices inside as well as at its
// corners. Detail divides the cell: 0.45 at detail 2 becomes 0.225.
class Panel : public Shape {
 public:
  Panel(const Value& description, float detail)
      : m_Size(description["size"].AsVec2()),
        m_Uv(description["uv"].IsNil() ? Vec4(0, 0, 1, 1) : description["uv"].AsVec4()),
        m_Repeats(Vec2Or(description["repeats"], Vec2(1))),
        m_Cell(ReadPositive(description, "cell", kDefaultCell) / detail) {
    if (m_Size.x <= 0 || m_Size.y <= 0) throw ContentError("size must be above zero");
  }

  Bounds LocalBounds() const override { return {Vec3(-m_Size / 2.0f, 0), Vec3(m_Size / 2.0f, 0)}; }

  Mesh BuildMesh() const override {
    Mesh mesh;
    const Size cells(StepCount(m_Size.x / m_Cell), StepCount(m_Size.y / m_Cell));
    AddGrid(mesh, cells, [&](int column, int row) {
      const Vec2 part = Vec2(column, row) / Vec2(cells);
      // Rows go up while v goes down, so the mix starts at the left bottom of `uv` and ends at its
      // right top. By default row 0 has v = 1.
      const Vec2 uv = glm::mix(Vec2(m_Uv[0], m_Uv[3]), Vec2(m_Uv[2], m_Uv[1]), part);
      return Vertex{Vec3((part - 0.5f) * m_Size, 0), kFront, uv * m_Repeats};
    });
    return mesh;
  }

 private:
  Vec2 m_Size;
  Vec4 m_Uv;
  Vec2 m_Repeats;
  float m_Cell;
};

// A polar grid: columns are rings from the centre outwards, rows are sides going anticlockwise.
// Swapping the two would turn the faces to the back. The ring count reads m_Radius, which must
// stay declared before it.
class Disc : public Shape {
 public:
  Disc(const Value& description, float detail)
      : m_Radius(ReadPositive(description, "radius")),
        m_Sides(StepCount(ReadPositive(description, "sides", 24) * detail, 3)),
        m_Rings(StepCount(m_Radius * detail / ReadPositive(description, "cell", kDefaultCell))) {}

  Bounds LocalBounds() const override { return {{-m_Radius, -m_Radius, 0}, {m_Radius, m_Radius, 0}}; }

  Mesh BuildMesh() const override {
    Mesh mesh;
    AddGrid(mesh, {m_Rings, m_Sides}, [&](int ring, int side) {
      // Ring 0 puts every side at the centre, where AddTriangle drops the empty half of each quad.
      // The last side repeats the first at 360 degrees and closes the disc.
      const Vec2 spot = OnCircle(360.0f * side / m_Sides) * (1.0f * ring / m_Rings);
      // The flipped y puts the picture's top at the disc's top: spot (0, 1) gets uv (0.5, 0).
      return Vertex{Vec3(spot * m_Radius, 0), kFront, Vec2(spot.x, -spot.y) / 2.0f + 0.5f};
    });
    return mesh;
  }

 private:
  float m_Radius;
  int m_Sides;
  int m_Rings;
};

}  // namespace

ShapePtr ReadPanel(const Value& description, float detail) {
  description.AllowOnly({"size", "cell", "uv", "repeats"});
  return std::make_shared<Panel>(description, detail);
}

ShapePtr ReadDisc(const Value& description, float detail) {
  description.AllowOnly({"radius", "sides", "cell"});
  return std::make_shared<Disc>(description, detail);
}

}  // namespace tarnwick
