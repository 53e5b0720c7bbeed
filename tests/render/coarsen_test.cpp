/*
 * Tests that Coarsened thins a mesh to one of its own vertices per grid cell, drops triangles that
 * collapse, and keeps surfaces that face opposite ways apart. Both tests build flat grids with
 * AddSquare and then check the vertex counts and every remaining triangle.
 */
#include "render/mesh/coarsen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarnwick {
namespace {

/// A square of `cells` by `cells` quads, `spacing` apart, at a height, facing up or down.
void AddSquare(MeshPart& part, int cells, float spacing, float height, float facing) {
  // Indices are offset by the vertices already there, so several squares can go into one part.
  const auto first = static_cast<uint32_t>(part.vertices.size());
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      LitVertex& vertex = part.vertices.emplace_back();
      vertex.position = {x * spacing, height, z * spacing};
      // The facing sets only the normals; the winding of the triangles is the same either way.
      vertex.SetNormal({0, facing, 0});
    }
  }
  const auto at = [&](int x, int z) { return first + static_cast<uint32_t>(z * (cells + 1) + x); };
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x)
      part.indices.insert(part.indices.end(), {at(x, z), at(x + 1, z), at(x, z + 1), at(x + 1, z),
                                               at(x + 1, z + 1), at(x, z + 1)});
  }
}

// Compares positions exactly, because a kept vertex must be one of the old ones and not an average
// of several.
bool IsOriginal(const LitVertex& vertex, const MeshPart& part) {
  return std::ranges::any_of(part.vertices,
                             [&](const LitVertex& v) { return v.position == vertex.position; });
}

TEST(CoarsenTest, KeepsOneVertexOfEachCellAndDropsWhatCollapses) {
  MeshPart board;
  AddSquare(board, 20, 0.01f, 0, 1);
  struct Case {
    float cell;
    size_t vertices;
  };
  // The board has 21 vertices a side, from 0 to 0.20. Cells of 0.005 are finer than the spacing,
  // so nothing merges. At 0.047 a side spans about 4.3 cells, which puts vertices into 5 of them;
  // at 1.0 all fall into one.
  for (const auto [cell, vertices] : {Case{0.005f, 21 * 21}, Case{0.047f, 5 * 5}, Case{1.0f, 1}}) {
    const MeshPart coarse = Coarsened(board, cell);
    EXPECT_EQ(coarse.vertices.size(), vertices) << cell;
    EXPECT_TRUE(
        std::ranges::all_of(coarse.vertices, [&](const LitVertex& v) { return IsOriginal(v, board); }));
    for (size_t first = 0; first < coarse.indices.size(); first += 3) {
      const uint32_t a = coarse.indices[first], b = coarse.indices[first + 1], c = coarse.indices[first + 2];
      // A triangle with two corners in the same cell has no area left and must be gone.
      EXPECT_TRUE(a != b && b != c && c != a);
      EXPECT_LT(std::max({a, b, c}), coarse.vertices.size());
    }
  }
  // Where nothing merges, the triangles must also keep their order and numbering.
  EXPECT_EQ(Coarsened(board, 0.005f).indices, board.indices);
  EXPECT_TRUE(Coarsened(board, 1.0f).indices.empty());
}

// The top and bottom of a thin board share cells, but must not be welded into one.
TEST(CoarsenTest, KeepsTheSidesOfAThinBoardApart) {
  MeshPart board;
  AddSquare(board, 20, 0.01f, 0, 1);
  // The gap of 0.002 is far smaller than a cell, so only the normals can tell the two sides apart.
  AddSquare(board, 20, 0.01f, 0.002f, -1);
  const MeshPart coarse = Coarsened(board, 0.047f);
  // Without triangles the loop below would pass without checking anything.
  ASSERT_FALSE(coarse.indices.empty());
  for (size_t first = 0; first < coarse.indices.size(); first += 3) {
    const float facing = coarse.vertices[coarse.indices[first]].Normal().y;
    for (size_t corner = 1; corner < 3; ++corner)
      EXPECT_EQ(coarse.vertices[coarse.indices[first + corner]].Normal().y, facing);
  }
  // The lower side keeps its own 5 by 5 vertices, as a single board does at this cell size.
  EXPECT_EQ(std::ranges::count(coarse.vertices, -1.0f, [](const LitVertex& v) { return v.Normal().y; }), 25);
}

}  // namespace
}  // namespace tarnwick
