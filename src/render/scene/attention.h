#pragma once

#include "render/scene/focus.h"

namespace tarnwick {

/// Where a camera's attention lies: the key light pools there, and in a close-up what lies behind is soft. It
/// drifts along with a glide and jumps with a cut.
class Attention {
 public:
  void Follow(const View& view, const PartList& parts, double time);

  /// The camera has jumped since the frame before.
  bool HasCut() const { return m_Cut; }
  Vec3 Center() const { return m_Eye + m_Forward * Depth(); }
  /// Half the height of the view there, had the screen the usual shape.
  float Radius() const;
  /// Softness, from 0 to 1, as a factor and an offset of a pixel's depth; zero if all is sharp.
  Vec2 SoftnessByDepth() const;

 private:
  float Depth() const;

  Vec3 m_Eye{0};
  Vec3 m_Forward{0};
  float m_HalfWidth = 0;  ///< Of the view at depth 1.
  double m_Time = 0;
  bool m_Cut = true;
  uint64_t m_Probed = 0;  ///< Says what the view was when it was last probed.
  Focus m_Aim;
  Focus m_Focus;
};

}  // namespace tarnwick
