#include "render/mesh/coarsen.h"

#include <bit>
#include <limits>

#include "engine/base/hash.h"

namespace tarnwick {
namespace {

/// Also by the way that the vertex faces, so that the two sides of a thin board stay apart.
uint64_t CellOf(const LitVertex& vertex, float cell) {
  const glm::ivec3 index(glm::floor(vertex.position / cell));
  const glm::i16vec4 normal = vertex.normalAndLamps;
  const glm::ivec3 size = glm::abs(glm::ivec3(normal));
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
  const int facing = 2 * axis + (normal[axis] < 0 ? 1 : 0);
  return Hasher().Add(index).Add(facing).Result();
}

/// The first vertex to land in each cell, found by open addressing in two flat arrays. A view that comes to
/// a new area coarsens a thousand parts on all cores at once, and a node per vertex would have them queue
/// for the heap.
class CellTable {
 public:
  explicit CellTable(size_t count)
      : m_Cells(std::bit_ceil(2 * count + 2)),
        m_Kept(m_Cells.size(), kNone),
        m_Shift(64 - std::countr_zero(m_Cells.size())) {}

  /// The vertex kept for the cell, which is `vertex` if the cell is new.
  uint32_t Keep(uint64_t cell, uint32_t vertex) {
    const size_t mask = m_Cells.size() - 1;
    // By the high bits of a Fibonacci product, as FNV spreads its low bits thinly.
    for (size_t slot = (cell * 0x9e3779b97f4a7c15) >> m_Shift;; slot = (slot + 1) & mask) {
      if (m_Kept[slot] == kNone) {
        m_Cells[slot] = cell;
        m_Kept[slot] = vertex;
        return vertex;
      }
      if (m_Cells[slot] == cell) return m_Kept[slot];
    }
  }

 private:
  static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
  std::vector<uint64_t> m_Cells;
  std::vector<uint32_t> m_Kept;
  int m_Shift;
};

bool IsWhole(uint32_t a, uint32_t b, uint32_t c) { return a != b && b != c && c != a; }

}  // namespace

MeshPart Coarsened(const MeshPart& part, float cell) {
  // Each vertex first goes to the vertex kept for its cell, by its old number; counting before copying
  // gives the coarse mesh exactly the room it needs.
  CellTable table(part.vertices.size());
  std::vector<uint32_t> newIndex(part.vertices.size());
  size_t keptCount = 0;
  for (uint32_t i = 0; i < part.vertices.size(); ++i) {
    newIndex[i] = table.Keep(CellOf(part.vertices[i], cell), i);
    if (newIndex[i] == i) ++keptCount;
  }
  MeshPart coarse{part.surface, part.bounds};
  coarse.vertices.reserve(keptCount);
  std::vector<uint32_t> renumbered(part.vertices.size());
  for (uint32_t i = 0; i < part.vertices.size(); ++i) {
    if (newIndex[i] == i) {
      renumbered[i] = static_cast<uint32_t>(coarse.vertices.size());
      coarse.vertices.push_back(part.vertices[i]);
    }
    newIndex[i] = renumbered[newIndex[i]];
  }
  const auto corner = [&](size_t index) { return newIndex[part.indices[index]]; };
  size_t wholeCount = 0;
  for (size_t first = 0; first < part.indices.size(); first += 3) {
    wholeCount += IsWhole(corner(first), corner(first + 1), corner(first + 2)) ? 1 : 0;
  }
  coarse.indices.reserve(3 * wholeCount);
  for (size_t first = 0; first < part.indices.size(); first += 3) {
    const uint32_t a = corner(first), b = corner(first + 1), c = corner(first + 2);
    if (IsWhole(a, b, c)) coarse.indices.insert(coarse.indices.end(), {a, b, c});
  }
  return coarse;
}

}  // namespace tarnwick
