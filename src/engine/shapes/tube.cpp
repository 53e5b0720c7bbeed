/*
 * Builds a mesh by sweeping a circle along a smoothed path, with rounded ends unless the
 * description asks for an open tube. The constructor turns the description into path points, radii
 * and step counts, and nothing changes them afterwards. BuildMesh first works out one seam
 * direction per path point, then places each vertex from its row, which picks the point, and its
 * side, which picks the angle around it.
 */
#include <algorithm>

#include "engine/shapes/meshing.h"
#include "engine/shapes/shape_fields.h"
#include "engine/shapes/solids.h"

namespace tarnwick {
namespace {

std::vector<float> ReadRadii(const Value& description) {
  if (!description["radius"].IsTable()) return {ReadPositive(description, "radius")};
  std::vector<float> radii;
  for (const Value& radius : description["radius"].Items()) radii.push_back(radius.AsFloat());
  // RadiusAt reads the first radius and counts down from the size, so an empty list must not get
  // past here.
  if (radii.empty()) throw ContentError("expected at least one radius");
  return radii;
}

std::vector<Vec3> ReadPath(const Value& description, float detail) {
  const std::vector<Vec3> points = ReadPoints(description["path"], 2);
  // With two points there is no bend to smooth, so one step is the default; more points get three.
  // Detail scales either number.
  return SmoothCurve(points,
                     StepCount(ReadPositive(description, "steps", points.size() > 2 ? 3 : 1) * detail));
}

class Tube : public Shape {
 public:
  Tube(const Value& description, float detail)
      : m_Path(ReadPath(description, detail)),
        m_Radii(ReadRadii(description)),
        m_Sides(StepCount(ReadPositive(description, "sides", 6) * detail, 3)),
        m_EndSteps(FlagOr(description["open"], false) ? 0 : StepCount(m_Sides / 4.0f)) {}

  // Interpolated radii never exceed the greatest one, so it covers the whole tube.
  Bounds LocalBounds() const override { return BoundsOf(m_Path, std::ranges::max(m_Radii)); }

  Mesh BuildMesh() const override {
    Mesh mesh;
    const std::vector<Vec3> seams = Seams();
    AddGrid(mesh, {m_Sides, Last() + 2 * m_EndSteps}, [&](int side, int row) {
      // The first and last m_EndSteps rows stay on the end points and only tilt the normal. With
      // two end steps, rows 0, 1 and 2 all have index 0 and tilt by -90, -45 and 0 degrees. An
      // open tube has no such rows, and the max keeps its division from being by zero.
      const int index = std::clamp(row - m_EndSteps, 0, Last());
      const Vec2 end = OnCircle(90.0f * (row - m_EndSteps - index) / std::max(m_EndSteps, 1));
      const Vec2 turn = OnCircle(360.0f * side / m_Sides);
      const Vec3 ahead = Ahead(index);
      const Vec3 normal =
          (seams[index] * turn.x + glm::cross(seams[index], ahead) * turn.y) * end.x + ahead * end.y;
      // Radii are spread by point number, not by distance along the path.
      const float along = 1.0f * index / Last();
      return Vertex{m_Path[index] + normal * RadiusAt(along), normal, {1.0f * side / m_Sides, along}};
    });
    return mesh;
  }

 private:
  int Last() const { return static_cast<int>(m_Path.size()) - 1; }
  Vec3 Ahead(int index) const {
    // Inner points take the direction between their two neighbours; the end points have one
    // neighbour and use themselves as the other.
    return Direction(m_Path[std::min(index + 1, Last())] - m_Path[std::max(index - 1, 0)]);
  }

  float RadiusAt(float along) const {
    // Radii 1, 2 and 4 at 0.75 give place 1.5, halfway from 2 to 4, so 3. At 1 the index is
    // already the last, hence the min.
    const float place = along * (m_Radii.size() - 1);
    const auto index = static_cast<size_t>(place);
    return glm::mix(m_Radii[index], m_Radii[std::min(index + 1, m_Radii.size() - 1)], place - index);
  }

  /// One direction across the path at each point, carried along so that the tube does not twist.
  std::vector<Vec3> Seams() const {
    std::vector<Vec3> seams;
    // A start direction nearly parallel to the path would leave almost nothing once its share
    // along the path is taken away below.
    Vec3 seam = std::abs(Ahead(0).z) < 0.9f ? kForward : kUp;
    for (int i = 0; i <= Last(); ++i) {
      seam = Direction(seam - Ahead(i) * glm::dot(seam, Ahead(i)));
      seams.push_back(seam);
    }
    return seams;
  }

  std::vector<Vec3> m_Path;
  std::vector<float> m_Radii;
  // Must stay declared before m_EndSteps, whose initializer reads it.
  int m_Sides;
  int m_EndSteps;
};

}  // namespace

ShapePtr ReadTube(const Value& description, float detail) {
  // A key newly read by the constructor has to be added here too.
  description.AllowOnly({"path", "radius", "sides", "steps", "open"});
  return std::make_shared<Tube>(description, detail);
}

}  // namespace tarnwick
