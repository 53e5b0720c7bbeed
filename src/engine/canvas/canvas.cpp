/*
 * Turns the active canvases into sprites, layer by layer. CanvasesInOrder picks and sorts the
 * layers, and Layout walks the objects of one layer into a back-to-front list, from which Sprites
 * draws those that show. A nested canvas with an order is left out of the walk around it and comes
 * up as a layer of its own.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>

#include "engine/canvas/graphic.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "engine/services/services.h"

namespace tarnwick {
namespace {

bool StartsLayer(const Object& object) {
  const auto* canvas = object.TryGet<Canvas>();
  return canvas && canvas->IsLayer();
}

void LayOut(Object& object, const Placement& placement, std::vector<Canvas::Element>& elements) {
  // An empty clip drops the children too, whatever their own placement.
  if (placement.clip.IsEmpty()) return;
  elements.push_back({&object, placement});
  for (const auto& child : object.OwnedChildren()) {
    if (child->IsActive() && !StartsLayer(*child)) LayOut(*child, PlaceWithin(placement, *child), elements);
  }
}

}  // namespace

void Canvas::Describe(Description& d) { d.Setting("order", m_Order); }

bool Canvas::IsNested() const {
  for (Ref<Object> above = Self().Parent(); above; above = above->Parent()) {
    if (above->TryGet<Canvas>()) return true;
  }
  return false;
}

Placement Canvas::RootPlacement() const {
  const Rect viewport = CanvasViewport(GetWorld());
  const float scale = PixelsPerUnit(viewport.Extent(), m_Scaling);
  // At scale 1, a viewport 1280 pixels wide gives an area from -640 to 640, and toScreen moves its
  // origin to the viewport's centre.
  return {.area = Rect::Around(Vec2(0), viewport.Extent() / scale),
          .toScreen = Pose{.position = Vec3(viewport.Center(), 0), .scale = Vec3(scale)}.ToMatrix(),
          .clip = viewport,
          .pixelsPerUnit = scale};
}

std::vector<Canvas::Element> Canvas::Layout() const {
  std::vector<Element> elements;
  LayOut(Self(), PlacementOf(Self()), elements);
  return elements;
}

std::vector<Sprite> Canvas::Sprites() const {
  std::vector<Sprite> sprites;
  for (const auto& [object, placement] : Layout()) {
    const auto* graphic = object->TryGet<Graphic>();
    if (graphic && graphic->Shows(placement)) graphic->Draw(placement, sprites);
  }
  return sprites;
}

float PixelsPerUnit(Vec2 viewport, Canvas::Scaling scaling) {
  // A viewport of 1280 by 1136 gives 2 across and 1 up: Expand and MatchHeight take 1, MatchWidth
  // takes 2.
  const Vec2 scale = viewport / Canvas::kReferenceSize;
  if (scaling == Canvas::Scaling::Expand) return std::min(scale.x, scale.y);
  return scaling == Canvas::Scaling::MatchWidth ? scale.x : scale.y;
}

Rect CanvasViewport(World& world) {
  const Ref<Camera> camera = Camera::Main(world);
  return camera ? camera->PixelRect() : Rect{Vec2(0), world.GetServices().display.ScreenSize()};
}

std::vector<Canvas*> CanvasesInOrder(World& world) {
  std::vector<Canvas*> layers = world.All<Canvas>();
  std::erase_if(layers, [](const Canvas* canvas) { return !canvas->IsActive() || !canvas->IsLayer(); });
  // Stable, so layers of one order stay as All lists them.
  std::ranges::stable_sort(layers, {}, &Canvas::Order);
  return layers;
}

}  // namespace tarnwick
