#pragma once

#include "engine/canvas/pointer_handler.h"
#include "engine/canvas/rect_transform.h"

namespace tarnwick {

/// A value from 0 at the left of its track to 1 at the right. Each change sends its target a message with the
/// `Ref<Slider>`; one without that message only shows its value.
class Slider : public PointerHandler {
 public:
  void Describe(Description& d) override;

  float GetValue() const { return m_Value; }
  void SetValue(float value);

  bool TakesTaps() const override { return !m_OnChange.empty(); }
  bool TakesDrags() const override { return TakesTaps(); }
  void OnPointerDown(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;

 private:
  void Awake() override { ShowValue(); }
  void ShowValue();

  float m_Value = 0;
  Ref<RectTransform> m_Fill;
  Ref<RectTransform> m_Handle;  ///< Its parent is the track.
  std::string m_OnChange;
};

}  // namespace tarnwick
