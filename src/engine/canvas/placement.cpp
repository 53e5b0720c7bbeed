/*
 * Works out where an object of a canvas stands by climbing to the root canvas and composing one
 * step per level on the way back down. Each step picks a slot in the parent's space, from a Cover,
 * a RectTransform or the whole parent, and settles the object's own pose on it. Alpha and clip
 * pass from parent to child. No result is kept, so each PlacementOf call walks the chain again.
 */
#include "engine/canvas/placement.h"

#include <glm/mat2x2.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/cover.h"
#include "engine/canvas/rect_transform.h"

namespace tarnwick {
namespace {

/// An object's rectangle in its parent's space, before its own pose applies.
struct Slot {
  Vec2 origin;
  Vec2 extent;
  Vec2 pivot{0.5f};
};

Slot SlotOf(const Object& object, Rect parent) {
  const auto* rect = object.TryGet<RectTransform>();
  if (!rect) return {parent.Center(), parent.Extent()};
  Slot slot{rect->AnchorIn(parent), rect->ExtentIn(parent.Extent()), rect->pivot};
  if (const auto* row = object.TryGet<Row>()) slot.extent.x = row->Width();
  // A row above the object overrides only its x. The origin marks the pivot, not the left edge, so
  // the pivot's share is added: offset 20, width 100 and pivot 0.5 in a parent that starts at 0
  // give 70.
  if (const auto* row = object.Parent()->TryGet<Row>()) {
    slot.origin.x = parent.min.x + row->OffsetOf(object) + slot.extent.x * slot.pivot.x;
  }
  return slot;
}

Slot SlotOver(Rect pixels, const Placement& parent) {
  return {parent.ToLocal(pixels.Center()), pixels.Extent() / parent.pixelsPerUnit};
}

Placement Settle(Placement placement, const Slot& slot, Pose pose) {
  pose.position += Vec3(slot.origin, 0);
  // The area is laid about the pivot, so that the pose turns and scales about it: a width of 100
  // with pivot 0.25 spans -25 to 75.
  placement.area = {-slot.pivot * slot.extent, (1.0f - slot.pivot) * slot.extent};
  placement.toScreen *= pose.ToMatrix();
  return placement;
}

}  // namespace

Rect Placement::ToScreen(Rect part) const {
  const Bounds pixels = Bounds{Vec3(part.min, 0), Vec3(part.max, 0)}.Transformed(toScreen);
  return {pixels.min, pixels.max};
}

Vec2 Placement::ToLocal(Vec2 pixel) const {
  return glm::inverse(glm::mat2(toScreen)) * (pixel - Vec2(toScreen[3]));
}

Placement PlacementOf(const Object& object) {
  const auto* canvas = object.TryGet<Canvas>();
  if (canvas && !canvas->IsNested()) return canvas->RootPlacement();
  if (!object.Parent()) throw std::logic_error("\"" + object.Name() + "\" holds no canvas");
  return PlaceWithin(PlacementOf(*object.Parent()), object);
}

Placement PlaceWithin(const Placement& parent, const Object& child) {
  const auto* cover = child.TryGet<Cover>();
  const Slot slot =
      cover ? SlotOver(cover->PixelRect(parent.pixelsPerUnit), parent) : SlotOf(child, parent.area);
  Placement placement = Settle(parent, slot, child.LocalPose());
  if (const auto* group = child.TryGet<CanvasGroup>()) placement.alpha *= group->alpha;
  // What covers something out of sight takes its children with it.
  if (child.TryGet<Mask>() || (cover && placement.area.IsEmpty())) placement.clip = placement.VisibleRect();
  return placement;
}

}  // namespace tarnwick
