#pragma once

#include "engine/view/sky.h"
#include "render/gl/program.h"
#include "render/gl/target.h"
#include "render/scene/shot.h"

namespace tarnwick {

/// The passes that cover a whole viewport.
class CoverPasses {
 public:
  explicit CoverPasses(DrawStats& stats) : m_Stats(stats) {}

  /// Behind all that has been drawn.
  void DrawSky(const Sky& sky, const Shot& shot);
  /// Blurs a frame where its alpha says so. `half` is scratch space of half its size.
  void Soften(const TextureTarget& frame, const TextureTarget& half, Rect viewport);
  /// Blends a picture of the frame's size over the frame.
  void LayOver(const TextureTarget& frame, const Texture& picture, Rect viewport);
  void DrawTransition(const TextureTarget& frame, float cover, Rect viewport);
  /// Writes colours and depths kept from the target in use back into it, where it is clipped to. A pixel
  /// that something covers in part, and as deep as the sky, is put just in front of it.
  void Restore(const Texture& colors, const Texture& depths, const Texture& covered);
  /// White wherever the depth test lets through a cover as far away as can be.
  void MarkCovered();

 private:
  void Blend(const TextureTarget& frame, const Texture& picture, Rect viewport);
  void Cover();

  DrawStats& m_Stats;
  VertexArrayName m_NoVertices;
  Program m_Sky{"cover", "sky", ""};
  Program m_Soften{"cover", "soften", ""};
  Program m_Copy{"cover", "copy", ""};
  Program m_Transition{"cover", "transition", ""};
  Program m_Restore{"cover", "restore", ""};
  Program m_Covered{"cover", "covered", ""};
};

}  // namespace tarnwick
