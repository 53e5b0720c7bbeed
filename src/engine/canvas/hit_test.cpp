/*
 * Takes a snapshot of what can get the pointer, and tells which handlers win at a pixel. The
 * constructor gathers canvas elements as flats, front to back, and then the room's drag targets as
 * solids, which need a main camera. At turns to the solids only where no flat is hit. Targets
 * lists both kinds and asks At for a point where each one wins, so overlaps count there just as
 * they do for the pointer.
 */
#include "engine/canvas/hit_test.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/canvas.h"
#include "engine/canvas/drag_target.h"
#include "engine/canvas/image.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

/// How many rings of points around its middle are tried on a target that is partly covered.
constexpr int kProbeRings = 8;

// An image decides alone: one that takes no taps lets the pointer through even if its object also
// has a handler.
bool StopsPointer(const Object& object) {
  if (const auto* image = object.TryGet<Image>()) return image->TakesTaps();
  return object.TryGet<PointerHandler>() != nullptr;
}

// Looks upwards from the object for the nearest taker of taps and of drags separately. A button
// inside a draggable list can get the tap while the list gets the drag.
Hit HandlersOf(Ref<Object> object) {
  Hit hit;
  for (; object; object = object->Parent()) {
    auto* handler = object->TryGet<PointerHandler>();
    if (handler && !hit.tap && handler->TakesTaps()) hit.tap = handler;
    if (handler && !hit.drag && handler->TakesDrags()) hit.drag = handler;
  }
  return hit;
}

/// The item with the lowest score; null if none has one.
template <class Item, class Score>
const Item* Lowest(const std::vector<Item>& items, Score scoreOf) {
  const Item* best = nullptr;
  float lowest = std::numeric_limits<float>::max();
  for (const Item& item : items) {
    // Strictly lower, so the first of equal items wins.
    if (const std::optional<float> score = scoreOf(item); score && *score < lowest) {
      lowest = *score;
      best = &item;
    }
  }
  return best;
}

/// Points of a rectangle of size 1 about the origin, from the middle outwards.
std::vector<Vec2> MakeProbes() {
  std::vector<Vec2> probes;
  for (int y = -kProbeRings; y <= kProbeRings; ++y) {
    // The 17 by 17 points run from -8/17 to 8/17 on each axis, so none lies on the rectangle's
    // edge.
    for (int x = -kProbeRings; x <= kProbeRings; ++x) probes.push_back(Vec2(x, y) / (2.0f * kProbeRings + 1));
  }
  std::ranges::stable_sort(probes, {}, [](Vec2 probe) { return glm::length(probe); });
  return probes;
}

}  // namespace

HitTest::HitTest(World& world) : m_Camera(Camera::Main(world)) {
  AddCanvases(world);
  if (m_Camera) AddRoom(world);
}

void HitTest::AddCanvases(World& world) {
  for (const Canvas* canvas : CanvasesInOrder(world)) {
    for (const auto& [object, placement] : canvas->Layout()) {
      if (StopsPointer(*object)) m_Flats.push_back({HandlersOf(object), placement});
    }
  }
  // Layers and their elements were added back to front, but At takes the first match, which must
  // be the front one.
  std::ranges::reverse(m_Flats);
}

void HitTest::AddRoom(World& world) {
  const Rect viewport = m_Camera->PixelRect();
  const Vec2 finger(kFingerSize * PixelsPerUnit(viewport.Extent()));
  for (DragTarget* target : world.All<DragTarget>()) {
    if (!target->IsActive()) continue;
    const Outline outline(target->Self());
    const Rect seen = outline.SeenBy(*m_Camera);
    if (seen.IsEmpty() || outline.DistanceTo(m_Camera->Self().Position()) > target->Reach()) continue;
    // A target that looks small is widened to a finger's size about its centre, then cut to the
    // viewport.
    const Rect rect = Rect::Around(seen.Center(), glm::max(seen.Extent(), finger)).Intersection(viewport);
    m_Solids.push_back({{target, target}, outline, rect});
  }
}

Hit HitTest::At(Vec2 pixel) const {
  const auto flat = std::ranges::find_if(m_Flats, [&](const Flat& f) { return f.placement.Contains(pixel); });
  // A backdrop's hit is empty but still returned, so it blocks the room behind it.
  if (flat != m_Flats.end()) return flat->hit;
  const Solid* solid = SolidUnder(pixel);
  // The margin added for fingers counts only when the pointer is on no target's boxes.
  if (!solid) solid = SolidNear(pixel);
  return solid ? solid->hit : Hit{};
}

const HitTest::Solid* HitTest::SolidUnder(Vec2 pixel) const {
  return Lowest(m_Solids, [&](const Solid& solid) {
    return solid.rect.Contains(pixel) ? solid.outline.DepthAt(*m_Camera, pixel) : std::nullopt;
  });
}

const HitTest::Solid* HitTest::SolidNear(Vec2 pixel) const {
  return Lowest(m_Solids, [&](const Solid& solid) {
    return solid.rect.Contains(pixel) ? std::optional(glm::distance(pixel, solid.rect.Center()))
                                      : std::nullopt;
  });
}

std::optional<Vec2> HitTest::WinningPoint(const Ref<PointerHandler>& handler, Rect rect) const {
  static const std::vector<Vec2> kProbes = MakeProbes();
  for (const Vec2& probe : kProbes) {
    const Vec2 point = rect.Center() + probe * rect.Extent();
    if (const Hit hit = At(point); hit.tap == handler || hit.drag == handler) return point;
  }
  return std::nullopt;
}

std::vector<Target> HitTest::Targets() const {
  std::vector<Target> targets;
  const auto add = [&](const Hit& hit, Rect rect, bool onCanvas) {
    // A hit with two different handlers lists just the one for taps.
    const Ref<PointerHandler> handler = hit.tap ? hit.tap : hit.drag;
    if (!handler || rect.IsEmpty()) return;
    // A handler's own rectangle comes after those of its parts, and stands for them all.
    std::erase_if(targets, [&](const Target& target) { return target.object.Get() == &handler->Self(); });
    targets.push_back({handler->Self(), handler->Self().Path(), rect, WinningPoint(handler, rect), onCanvas});
  };
  for (const Flat& flat : m_Flats) add(flat.hit, flat.placement.VisibleRect(), true);
  for (const Solid& solid : m_Solids) add(solid.hit, solid.rect, false);
  return targets;
}

}  // namespace tarnwick
