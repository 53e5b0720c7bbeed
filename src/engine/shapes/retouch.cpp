/*
 * Wraps a finished shape and changes the vertices of the mesh it builds: picture offset, normals
 * and tint. Positions stay as they are, so the wrapped shape's bounds still hold. Washes are read
 * once, on construction, and laid on in their listed order.
 */
#include "engine/shapes/retouch.h"

#include "engine/shapes/meshing.h"
#include "engine/shapes/shape_fields.h"

namespace tarnwick {
namespace {

// A radius above zero makes this a spot about `origin`; otherwise it is a fade from `origin` along
// `fade`.
struct Wash {
  Color color;
  Vec3 origin{0};
  Vec3 fade{0};
  float radius = 0;

  float CoverAt(Vec3 point) const {
    // Full strength out to 35% of the radius, then falling to nothing: a radius of 2 is full up to
    // 0.7.
    if (radius > 0) return 1 - glm::smoothstep(radius * 0.35f, radius, glm::distance(point, origin));
    // Compares the way along the fade with its squared length. For a fade of (0, 2, 0) a point 1
    // above the origin gives 2 of 4, so half; past the end it stays full.
    return glm::smoothstep(0.0f, glm::dot(fade, fade), glm::dot(point - origin, fade));
  }

  Vec3 Over(Vec3 tint, Vec3 point) const {
    // Squaring brings the written colour roughly to linear, as a vertex's tint is: 0.5 becomes
    // 0.25.
    const Vec3 written(color.r, color.g, color.b);
    return glm::mix(tint, written * written, color.a * CoverAt(point));
  }
};

Wash ReadWash(const Value& wash) {
  wash.AllowOnly({"color", "from", "to", "at", "radius"});
  const Color color = wash["color"].AsColor();
  if (!wash["at"].IsNil())
    return {.color = color, .origin = wash["at"].AsVec3(), .radius = ReadPositive(wash, "radius")};
  return {
      .color = color, .origin = wash["from"].AsVec3(), .fade = wash["to"].AsVec3() - wash["from"].AsVec3()};
}

class Retouched : public Shape {
 public:
  Retouched(std::shared_ptr<const Shape> shape, const Value& description)
      : m_Shape(std::move(shape)),
        m_UvOffset(Vec2Or(description["uv_offset"], Vec2(0))),
        m_Dome(FloatOr(description["dome"], 0)) {
    if (description["tint"].IsNothing()) return;
    for (const Value& wash : description["tint"].Items()) m_Washes.push_back(ReadWash(wash));
  }

  Bounds LocalBounds() const override { return m_Shape->LocalBounds(); }

  Mesh BuildMesh() const override {
    Mesh mesh = m_Shape->BuildMesh();
    const Bounds bounds = LocalBounds();
    for (Vertex& vertex : mesh.vertices) {
      vertex.uv += m_UvOffset;
      vertex.normal = DomedNormal(vertex, bounds);
      for (const Wash& wash : m_Washes) vertex.tint = wash.Over(vertex.tint, vertex.position);
    }
    return mesh;
  }

 private:
  Vec3 DomedNormal(const Vertex& vertex, const Bounds& bounds) const {
    // Runs from about -1 to 1 across the bounds on each axis. The small addend avoids dividing by
    // zero on a flat shape.
    const Vec3 outward = 2.0f * (vertex.position - bounds.Center()) / (bounds.Extent() + 1e-4f);
    // Just the part of `outward` that lies along the face is added, so the middle of a face keeps
    // its normal. At a panel's right edge a dome of 0.2 turns (0, 0, -1) towards (0.2, 0, -1).
    return Direction(vertex.normal + m_Dome * (outward - vertex.normal * glm::dot(outward, vertex.normal)));
  }

  std::shared_ptr<const Shape> m_Shape;
  Vec2 m_UvOffset;
  float m_Dome;
  std::vector<Wash> m_Washes;
};

}  // namespace

std::shared_ptr<const Shape> Retouch(std::shared_ptr<const Shape> shape, const Value& description) {
  return std::make_shared<Retouched>(std::move(shape), description);
}

}  // namespace tarnwick
