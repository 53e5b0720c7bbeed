// The shapes that are a profile turned about the y axis.

#include <algorithm>

#include "engine/shapes/meshing.h"
#include "engine/shapes/shape_fields.h"
#include "engine/shapes/solids.h"

namespace tarnwick {
namespace {

/// A sharp profile keeps an edge where it turns by more than 50 degrees.
constexpr float kCreaseCosine = 0.64f;
/// Keeps the picture's top row from wrapping round into its bottom row.
constexpr float kUvMargin = 0.005f;

// Position is {radius, height}, and the normal lies in that same plane, so one turn about y serves
// both.
struct ProfilePoint {
  Vec2 position;
  Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

// The span's direction turned a quarter clockwise, so that a profile going up looks away from the
// axis: (1, 0) to (1, 2) gives (2, 0), hence (1, 0).
Vec2 NormalOfSpan(Vec3 from, Vec3 to) { return Vec2(Direction({to.y - from.y, from.x - to.x, 0})); }

// Needs at least two points, or there is no span to take a normal from. At either end `in` and
// `out` come from the same span, so an end is never split.
Profile WithNormals(const std::vector<Vec3>& points, bool smooth) {
  Profile profile;
  for (size_t i = 0, last = points.size() - 1; i <= last; ++i) {
    const size_t before = std::max<size_t>(i, 1) - 1, after = std::min(i, last - 1);
    const Vec2 in = NormalOfSpan(points[before], points[before + 1]),
               out = NormalOfSpan(points[after], points[after + 1]);
    // A smoothed curve can swing past the axis. Clamping brings it to exactly 0, which the pole
    // test below compares with.
    const Vec2 position(std::max(points[i].x, 0.0f), points[i].y);
    if (!smooth && glm::dot(in, out) < kCreaseCosine) {
      // For (1, 0), (1, 1), (0, 1) the middle point is stored twice, with normals (1, 0) and (0,
      // 1), as their dot product is 0. The quads between the twins have no height, and AddTriangle
      // drops them.
      profile.insert(profile.end(), {{position, in}, {position, out}});
      continue;
    }
    // The longer span decides, so that a flat face stays flat up to its bevel.
    const Vec3 chord = points[after + 1] - points[before];
    // On the axis a chord's normal would lean a different way on each side. A profile that is
    // leaving the axis is at its lower pole and looks down; otherwise it looks up.
    const bool isRoundPole = smooth && position.x == 0;
    profile.push_back({position, isRoundPole ? Vec2(0, chord.x > 0 ? -1 : 1) : NormalOfSpan(Vec3(0), chord)});
  }
  return profile;
}

Profile CircleProfile(Vec2 center, float radius, Vec2 arc, int steps) {
  Profile profile;
  for (int i = 0; i <= steps; ++i) {
    const Vec2 normal = OnCircle(glm::mix(arc[0], arc[1], 1.0f * i / steps));
    profile.push_back({center + normal * radius, normal});
  }
  return profile;
}

// Each profile point becomes a row of the grid and each side a column. The section's bounds are
// gathered once, for both the shape's bounds and the picture's height.
class Lathe : public Shape {
 public:
  Lathe(Profile profile, int sides, const Value& arc, Vec3 stretch = Vec3(1))
      : m_Profile(std::move(profile)), m_Sides(sides), m_Arc(Vec2Or(arc, {-180, 180})), m_Stretch(stretch) {
    if (m_Arc[0] >= m_Arc[1]) throw ContentError("an arc runs from the smaller angle to the larger");
    for (const ProfilePoint& point : m_Profile) m_Section.Add(Vec3(point.position, 0));
  }

  Bounds LocalBounds() const override {
    Bounds bounds;
    // Turning two opposite corners is enough, because x and z are linear in the radius. Using the
    // mesh's own angles fits the box to its facets.
    for (int side = 0; side <= m_Sides; ++side)
      for (Vec3 corner : {m_Section.min, m_Section.max}) bounds.Add(Turned(Vec2(corner), side) * m_Stretch);
    return bounds;
  }

  Mesh BuildMesh() const override {
    Mesh mesh;
    AddGrid(mesh, Size(m_Sides, m_Profile.size() - 1), [&](int side, int row) {
      const auto [position, normal] = m_Profile[row];
      // The picture's v follows height, not the length of the profile. The lower limit avoids
      // dividing by zero when the whole profile lies at one height.
      const float depth = (m_Section.max.y - position.y) / std::max(m_Section.Extent().y, 1e-6f);
      // Normals are divided by the stretch where positions are multiplied, which keeps them at
      // right angles to the stretched surface.
      return Vertex{Turned(position, side) * m_Stretch,
                    Direction(Turned(normal, side) / m_Stretch),
                    {1.0f * side / m_Sides, std::clamp(depth, kUvMargin, 1 - kUvMargin)}};
    });
    return mesh;
  }

 private:
  Vec3 Turned(Vec2 point, int side) const {
    // Angle 0 gives (0, y, -r) and 90 gives (r, y, 0).
    const Vec2 turn = OnCircle(glm::mix(m_Arc[0], m_Arc[1], 1.0f * side / m_Sides));
    return {point.x * turn.y, point.y, -point.x * turn.x};
  }

  Profile m_Profile;
  int m_Sides;
  Vec2 m_Arc;
  Vec3 m_Stretch;
  Bounds m_Section;
};

int ReadSides(const Value& description, float fallback, float detail) {
  return StepCount(ReadPositive(description, "sides", fallback) * detail, 3);
}

}  // namespace

ShapePtr ReadLathe(const Value& description, float detail) {
  description.AllowOnly({"profile", "smooth", "steps", "sides", "arc"});
  const bool smooth = FlagOr(description["smooth"], false);
  std::vector<Vec3> points = ReadPoints(description["profile"], 2);
  if (smooth) points = SmoothCurve(points, StepCount(ReadPositive(description, "steps", 2) * detail));
  return std::make_shared<Lathe>(WithNormals(points, smooth), ReadSides(description, 16, detail),
                                 description["arc"]);
}

ShapePtr ReadEllipsoid(const Value& description, float detail) {
  description.AllowOnly({"radius", "sides"});
  const Vec3 radius = description["radius"].AsVec3();
  if (std::min({radius.x, radius.y, radius.z}) <= 0) throw ContentError("radius must be above zero");
  const int sides = ReadSides(description, 12, detail);
  // A unit half circle from pole to pole, stretched by the radii. The doubled count is even, so
  // one row lies on the equator: 12 sides give 3.6, rounded to 4, so 8 steps.
  return std::make_shared<Lathe>(CircleProfile(Vec2(0), 1, {-90, 90}, 2 * StepCount(sides * 0.3f, 2)), sides,
                                 Value(), radius);
}

ShapePtr ReadTorus(const Value& description, float detail) {
  description.AllowOnly({"radius", "thickness", "sides", "steps", "arc"});
  const int steps = StepCount(ReadPositive(description, "steps", 6) * detail, 3);
  // The section starts on the inner side and passes below, so its outer side goes up and the faces
  // look outwards.
  const Profile section = CircleProfile({ReadPositive(description, "radius"), 0},
                                        ReadPositive(description, "thickness"), {-180, 180}, steps);
  return std::make_shared<Lathe>(section, ReadSides(description, 18, detail), description["arc"]);
}

}  // namespace tarnwick
