#pragma once

#include "engine/math/bounds.h"

namespace tarnwick {

class Object;

/// Where an object of a canvas stands at this moment. Nothing keeps these: they are worked out when a frame
/// is drawn or the pointer needs them.
struct Placement {
  Rect area;  ///< In canvas units, about the object's pivot.
  Mat4 toScreen{1};
  Rect clip;                ///< In pixels.
  float pixelsPerUnit = 1;  ///< The canvas's own scale.
  float alpha = 1;

  /// The pixels around a part of the object.
  Rect ToScreen(Rect part) const;
  /// The pixels around all that shows of it.
  Rect VisibleRect() const { return ToScreen(area).Intersection(clip); }
  Vec2 ToLocal(Vec2 pixel) const;
  bool Contains(Vec2 pixel) const { return clip.Contains(pixel) && area.Contains(ToLocal(pixel)); }
};

/// Throws for an object that is not on a canvas.
Placement PlacementOf(const Object& object);
Placement PlaceWithin(const Placement& parent, const Object& child);

}  // namespace tarnwick
