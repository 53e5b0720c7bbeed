#pragma once

#include <memory>

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_handler.h"

struct ImGuiContext;

namespace tarnwick {

/// A Dear ImGui window that fills its object's rectangle on a canvas. Its object needs an ImGuiPointer too.
class ImGuiView : public Graphic {
 public:
  /// Takes effect at once, so that a press and a release within one frame are both seen.
  void Point(Vec2 pixel, bool pressed);

  void Draw(const Placement& placement, std::vector<Sprite>& sprites) const override;

 protected:
  void Awake() override;

 private:
  /// Lays out the window's widgets, and acts on them.
  virtual void Compose() = 0;

  void Animate(float seconds) override { RunFrame(seconds); }
  void RunFrame(float seconds);

  std::shared_ptr<ImGuiContext> m_Context;
  std::shared_ptr<const Bitmap> m_Font;
};

/// Hands the pointer to the ImGuiView on its object.
class ImGuiPointer : public PointerHandler {
 public:
  bool TakesDrags() const override { return true; }
  void OnPointerDown(Vec2 point) override;
  void OnDrag(Vec2 point) override { OnPointerDown(point); }
  void OnPointerUp() override;
};

}  // namespace tarnwick
