#include "render/scene/still_areas.h"

#include "engine/base/hash.h"

namespace tarnwick {
namespace {

/// Read texel for texel, which depths must be.
void ReadExactly(const TextureTarget& target) {
  target.Contents().Bind();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

}  // namespace

uint64_t StillAreas::StampOf(const Shot& shot, std::span<const LitArea> areas) {
  Hasher hash;
  hash.Add(shot.ViewProjection()).Add(shot.view.viewport).Add(shot.shown).Add(shot.alphaByDepth);
  bool any = false;
  for (const LitArea& area : areas) {
    if (!area.steady) continue;
    any = true;
    hash.Add(area.window).Add(area.lighting.Stamp());
    for (const DrawnPart* part : area.parts) hash.Add(part->stamp);
  }
  return any ? hash.Result() | 1 : 0;
}

Rect StillAreas::WindowOf(std::span<const LitArea> areas) {
  Rect all;
  for (const LitArea& area : areas) {
    if (area.steady) all = Union(all, area.window);
  }
  return all;
}

bool StillAreas::Restore(uint64_t stamp, CoverPasses& covers) const {
  if (!m_Kept || stamp == 0 || stamp != m_KeptStamp) return false;
  glDisable(GL_BLEND);
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  covers.Restore(m_Kept->colors.Contents(), m_Kept->depths.Contents(), m_Kept->covered.Contents());
  glDepthFunc(GL_LEQUAL);
  return true;
}

bool StillAreas::Settles(uint64_t stamp) { return stamp != 0 && std::exchange(m_LastStamp, stamp) == stamp; }

// A pixel's depth is that of one of its samples, so where that one sees the sky, the sky drawn anew would
// cover the rest of the pixel too. The share of its samples that something covers is kept as well, and such a
// pixel is put back just in front of the sky.
void StillAreas::Keep(uint64_t stamp, const MultisampleTarget& target, Rect pixels, CoverPasses& covers) {
  const Size targetSize = target.Extent();
  if (m_Kept && m_Kept->colors.Whole().max != Vec2(targetSize)) m_Kept.reset();
  if (!m_Kept) {
    m_Kept.emplace(TextureTarget(targetSize), TextureTarget(targetSize, GL_DEPTH_COMPONENT24),
                   TextureTarget(targetSize, GL_R8));
    ReadExactly(m_Kept->colors);
    ReadExactly(m_Kept->depths);
    ReadExactly(m_Kept->covered);
  }
  // A pixel more all round, as the copy may leave out the last row of samples.
  const Rect copied = Rect{pixels.min - 1.0f, pixels.max + 1.0f}.Intersection({Vec2(0), Vec2(targetSize)});
  target.CopyTo(m_Kept->colors.Name(), copied);
  target.CopyTo(m_Kept->depths.Name(), copied, GL_DEPTH_BUFFER_BIT);

  const MultisampleTarget samples(target, GL_R8);
  samples.Use({Vec2(0), Vec2(targetSize)});
  ClipTo(copied);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_BLEND);
  glDepthFunc(GL_GREATER);
  glDepthMask(GL_FALSE);
  covers.MarkCovered();
  glDepthFunc(GL_LEQUAL);
  samples.CopyTo(m_Kept->covered.Name(), copied);
  m_KeptStamp = stamp;
}

void StillAreas::Forget() {
  m_Kept.reset();
  m_KeptStamp = m_LastStamp = 0;
}

}  // namespace tarnwick
