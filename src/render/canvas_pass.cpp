/*
 * Draws a list of sprites as textured triangles, in the order given. Each Draw rebuilds the
 * vertices and batches: Add appends a sprite's corners and opens a new batch when the texture or
 * the clip changes, and Flush uploads everything once and draws batch by batch. Only neighbours in
 * the list share a batch, which preserves what lies on top of what.
 */
#include "render/canvas_pass.h"

#include <array>

namespace tarnwick {
namespace {

constexpr std::array<Vec2, 6> kQuadCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};

void Scissor(Rect clip) {
  // Rounds both edges and not the extent, so that clips which share an edge still meet: 0 to 10.4
  // and 10.4 to 20 become 0 to 10 and 10 to 20.
  const Size min = glm::round(clip.min);
  const Size extent = Size(glm::round(clip.max)) - min;
  glScissor(min.x, min.y, extent.x, extent.y);
}

}  // namespace

CanvasPass::CanvasPass(Gpu& gpu)
    : m_Gpu(gpu),
      m_Geometry(sizeof(Corner), std::array<Attribute, 3>{{{2, offsetof(Corner, position)},
                                                           {2, offsetof(Corner, uv)},
                                                           {4, offsetof(Corner, color)}}}) {}

void CanvasPass::Draw(std::span<const Sprite> sprites, Size screen) {
  // Drops the textures of bitmaps that no longer exist, before the new batches take pointers to
  // textures.
  std::erase_if(m_Bitmaps, [](const auto& entry) { return entry.first.expired(); });
  m_Vertices.clear();
  m_Batches.clear();
  for (const Sprite& sprite : sprites) Add(sprite);
  if (!m_Vertices.empty()) Flush(screen);
}

void CanvasPass::Add(const Sprite& sprite) {
  const Texture& texture = TextureOf(sprite);
  if (m_Batches.empty() || m_Batches.back().texture != &texture || m_Batches.back().clip != sprite.clip) {
    m_Batches.push_back({&texture, sprite.clip, m_Vertices.size()});
  }
  // A sprite with triangles of its own brings its positions, coordinates and colors along; any
  // other is cut into patches of two triangles each.
  if (sprite.triangles.empty()) {
    for (const Patch& patch : CutPatches(sprite.area, sprite.fit, texture.Extent())) AddPatch(sprite, patch);
  }
  for (const auto& [position, uv, color] : sprite.triangles) {
    m_Vertices.push_back({TransformPoint(sprite.toScreen, Vec3(position, 0)), uv, color});
  }
  // Counted from the batch's start, so it covers earlier sprites too: a batch that starts at 6 and
  // now ends at 18 has 12 vertices.
  m_Batches.back().count = m_Vertices.size() - m_Batches.back().first;
}

void CanvasPass::AddPatch(const Sprite& sprite, const Patch& patch) {
  for (const Vec2& corner : kQuadCorners) {
    const Vec2 point = glm::mix(patch.area.min, patch.area.max, corner);
    const Vec2 source = glm::mix(patch.source.min, patch.source.max, corner);
    // The y of a patch's source runs opposite to the texture's: 0.25 becomes 0.75.
    m_Vertices.push_back(
        {TransformPoint(sprite.toScreen, Vec3(point, 0)), {source.x, 1 - source.y}, sprite.color});
  }
}

void CanvasPass::Flush(Size screen) {
  glViewport(0, 0, screen.x, screen.y);
  m_Program.Use();
  m_Program.Set("uScreen", Vec2(screen));
  m_Geometry.SetVertices(m_Vertices);
  glEnable(GL_SCISSOR_TEST);
  for (const Batch& batch : m_Batches) {
    Scissor(batch.clip);
    batch.texture->Bind();
    m_Geometry.Draw(batch.first, batch.count, m_Gpu.stats);
  }
  // Left on, the last clip would also cut whatever is drawn next.
  glDisable(GL_SCISSOR_TEST);
}

const Texture& CanvasPass::TextureOf(const Sprite& sprite) {
  if (!sprite.bitmap) return m_Gpu.pictures.Get(sprite.picture, ShownSize(sprite));
  // Builds the texture only if the bitmap has no entry yet; later draws reuse it.
  return m_Bitmaps.try_emplace(sprite.bitmap, *sprite.bitmap, Sampling{.mipmaps = true}).first->second;
}

}  // namespace tarnwick
