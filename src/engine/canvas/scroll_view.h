#pragma once

#include "engine/canvas/pointer_handler.h"

namespace tarnwick {

/// Moves its child "Content", which starts at its left or its top, under the pointer. Let go, the content
/// glides on; it never leaves a gap at either end.
class ScrollView : public PointerHandler {
 public:
  void Describe(Description& d) override;

  /// How far the content has moved from its start, up to Range.
  float Offset() const { return m_Offset; }
  float Range() const;
  /// Glides about this far towards the end; a negative distance goes back.
  void GlideBy(float distance);

  bool IsBusy() const override { return !m_Dragging && m_Speed != 0; }
  bool TakesTaps() const override { return false; }
  bool TakesDrags() const override { return Range() > 0; }
  void OnBeginDrag(Vec2 start) override;
  void OnDrag(Vec2 point) override;
  void OnEndDrag() override { m_Dragging = false; }

 private:
  void Awake() override { m_Content = Find("Content"); }
  void Update(float seconds) override;
  void MeasureSpeed(float seconds);
  void Glide(float seconds);
  void MoveTo(float offset);
  /// The way that the content moves as the offset grows.
  Vec2 Direction() const { return m_Vertical ? Vec2(0, 1) : Vec2(-1, 0); }
  float Along(Vec2 pixel) const;

  bool m_Vertical = false;
  Ref<Object> m_Content;
  float m_Offset = 0;
  float m_Speed = 0;
  bool m_Dragging = false;
  float m_Pointer = 0;
  float m_OffsetLastFrame = 0;
};

}  // namespace tarnwick
