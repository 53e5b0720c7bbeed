/*
 * Builds meshes from shape descriptions in Lua and checks them by measurement rather than against
 * stored meshes. Read turns a line of fields into a Shape, and kSamples pairs such lines with the
 * volume each should enclose. The samples serve two tests, one for the volume and one for normals,
 * winding and bounds. The rest look at texture coordinates, tints and the refusal of faulty
 * descriptions.
 */
#include "engine/shapes/shape.h"

#include <gmock/gmock.h>

#include <numbers>

#include "engine/content/lua_sandbox.h"

namespace tarnwick {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Wraps the fields in a module of its own and runs it in the sandbox. A fault in the description
// leaves here as a ContentError.
std::shared_ptr<const Shape> Read(const std::string& fields) {
  const LuaModules modules{{"test", {"test.lua", "return { shape = {" + fields + "} }"}}};
  return ReadShape(LuaSandbox(modules).Run("test", "shape"));
}

/// Right only if every triangle is there and faces outwards.
float VolumeOf(const Mesh& mesh) {
  // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of the
  // triple product of its corners. For a closed mesh the parts outside the body cancel out,
  // wherever the origin lies.
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

struct Sample {
  const char* fields;
  float volume;
};

// The expected values come from plain geometry. The bevelled box is a core of 0.2 cubed, six slabs
// of 0.2 * 0.2 * 0.9, twelve quarter cylinders and eight eighths of a sphere. A tube has round
// ends: the tapering one is a cone of volume pi with half a sphere at its wide end. The plate with
// holes keeps 35 - 6 = 29.
const Sample kSamples[] = {
    {"kind='box', size={1,2,3}", 6},
    {"kind='box', size=2, bevel=0.9, detail=5", 0.008f + 0.216f + 0.486f * kPi + 0.972f * kPi},
    {"kind='lathe', profile={{0,0},{1,0},{1,2},{0,2}}, sides=48", 2 * kPi},
    {"kind='lathe', profile={{0,-1},{0.71,-0.71},{1,0},{0.71,0.71},{0,1}}, smooth=true, detail=4", 4.08f},
    {"kind='ellipsoid', radius={1,2,3}, detail=4", 8 * kPi},
    {"kind='torus', radius=2, thickness=0.5, detail=5", kPi* kPi},
    {"kind='tube', path={{0,0,0},{0,0,3}}, radius=1, sides=40", 3 * kPi + 4 * kPi / 3},
    {"kind='tube', path={{0,0,0},{0,1,0},{0,2,0},{0,3,0}}, radius={1,0}, sides=40", kPi + 2 * kPi / 3},
    {"kind='extrusion', outline={{0,0},{0,2},{1,2},{1,1},{2,1},{2,0}}, depth=2, bevel=0.03, cell=0.4", 6},
    {"kind='extrusion', outline={{0,0},{7,0},{7,5},{0,5}}, depth=1, holes={{{1,1},{2,1},{2,2},{1,2}},"
     "{{3,1},{4,1},{4,2},{3,2}},{{3,3},{4,3},{4,4},{3,4}},{{5,1},{6,1},{6,4},{5,4}}}",
     29},
    {"kind='crystal', radius=1, height=4", 6.1f},  // An even one would hold 6.3.
    {"kind='panel', size={2,1}", 0},
    {"kind='disc', radius=1", 0},
    {"kind='surface', rows={{{0,0},{1,0}},{{0,1},{1,1}}}, two_sided=true, steps=2", 0.002f},
};

TEST(Shape, EnclosesItsVolume) {
  // The tolerance is 3 percent of the volume, room for round shapes made of flat faces. For the
  // panel and the disc it is zero; they lie in a plane through the origin, so each term vanishes.
  for (const auto& [fields, volume] : kSamples)
    EXPECT_NEAR(VolumeOf(Read(fields)->BuildMesh()), volume, volume * 0.03f) << fields;
}

TEST(Shape, NormalsAgreeWithWindingAndBoundsHoldTheMesh) {
  for (const Sample& sample : kSamples) {
    const auto shape = Read(sample.fields);
    const Mesh mesh = shape->BuildMesh();
    // The small margin allows for rounding.
    const Bounds bounds{shape->LocalBounds().min - 1e-4f, shape->LocalBounds().max + 1e-4f};
    ASSERT_FALSE(mesh.indices.empty()) << sample.fields;
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
      // Turns the triangle so that corner(0) is the vertex at i: for i = 4 the corners are 4, 5
      // and 3. The cyclic order keeps the winding, so the cross product can be compared with each
      // vertex's normal in turn.
      const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i - i % 3 + (i + n) % 3]]; };
      const Vec3 at = corner(0).position;
      ASSERT_GT(glm::dot(glm::cross(corner(1).position - at, corner(2).position - at), corner(0).normal), 0)
          << sample.fields;
      ASSERT_TRUE(bounds.Contains(at)) << sample.fields;
    }
  }
}

TEST(Shape, PicturesReadUnmirroredFromTheFront) {
  for (const char* fields :
       {"kind='panel', size=2", "kind='disc', radius=1", "kind='lathe', profile={{1,-1},{1,1}}",
        "kind='surface', rows={{{-1,-1},{1,-1}},{{-1,1},{1,1}}}",
        "kind='extrusion', outline={{-1,-1},{1,-1},{1,1},{-1,1}}, depth=1, fit=true"}) {
    for (const Vertex& vertex : Read(fields)->BuildMesh().vertices) {
      // Seen from the middle, u must grow with x while v shrinks with y, so the top of a picture
      // has v = 0. A vertex on a middle line gives a product near 0 and passes.
      EXPECT_GE(vertex.position.x * (vertex.uv.x - 0.5f), -1e-5f) << fields;
      EXPECT_LE(vertex.position.y * (vertex.uv.y - 0.5f), 1e-5f) << fields;
    }
  }
}

TEST(Shape, WashesTintOnlyWhereTheyReach) {
  const auto shape = Read(
      "kind='panel', size=2, cell=2, tint={{color='#FF0000', from={0,-1,0}, to={0,1,0}}, {color='#0000FF', "
      "at={1,1,0}, radius=1}}");
  std::vector<Vec3> tints;
  for (const Vertex& vertex : shape->BuildMesh().vertices) tints.push_back(vertex.tint);
  // One cell leaves four vertices, the bottom two first. The red wash starts at y = -1 and is full
  // at y = 1, so only the top pair turns red. The blue one reaches just the corner it is centred
  // on, its neighbours being 2 away, and covers the red there.
  EXPECT_THAT(tints, testing::ElementsAre(Vec3(1), Vec3(1), Vec3(1, 0, 0), Vec3(0, 0, 1)));
}

TEST(Shape, RefusesFaultyDescriptions) {
  // Each line has one fault, such as a misspelt field, a missing thickness, an outline without
  // area or rows of unequal length.
  for (const char* fields :
       {"kind='cube'", "kind='box', size=1, bevle=0.1", "kind='box', size=1, faces='front up'",
        "kind='box', size=1, cell=0", "kind='box', size={1,-1,1}", "kind='torus', radius=1",
        "kind='lathe', profile={{1,0}}", "kind='extrusion', outline={{0,0},{1,1},{2,2}}, depth=1",
        "kind='surface', rows={{{0,0},{1,0}},{{0,1},{1,1},{2,1}}}"})
    EXPECT_THROW(Read(fields), ContentError) << fields;
}

}  // namespace
}  // namespace tarnwick
