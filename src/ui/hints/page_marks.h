#pragma once

#include "engine/canvas/image.h"

namespace tarnwick {

/// A picture of a hand that taps, and taps again.
class TapBlinker {
 public:
  void Describe(Description& d);
  void Restart();
  void Advance(float seconds);

 private:
  void Show(bool tap);

  Ref<Image> m_TapImage;
  Picture m_TapSprite, m_TapOffSprite;
  float m_Timer = 0;
  bool m_OnTap = false;
};

/// A tapping hand on a page.
class HintTapImage : public Component {
 public:
  void Describe(Description& d) override { m_Blinker.Describe(d); }

 private:
  void OnEnable() override { m_Blinker.Restart(); }
  void Update(float seconds) override { m_Blinker.Advance(seconds); }

  TapBlinker m_Blinker;
};

/// Swells and shrinks without end, to catch the eye.
class HintPulse : public Component {
 public:
  void Describe(Description& d) override { d.Setting(FIELD(m_Size)); }

 private:
  void Start() override;

  float m_Size = 0.1f;
};

/// Stretches an arrow between two objects of the canvas, wherever the camera puts them. A hand may slide
/// along.
class HintArrow : public Component {
 public:
  void Describe(Description& d) override;

 private:
  void OnEnable() override { m_Time = 0; }
  void Start() override { Animate(0); }
  void Animate(float seconds) override;
  Vec2 MiddleOf(const Object& object) const;
  void SpanArrow(Vec2 from, Vec2 to);

  Ref<Object> m_FromObj, m_ToObj, m_ArrowObj, m_HandObj;
  float m_Gap = 0;  ///< How far short of its goal the arrow ends.
  float m_Time = 0;
};

/// A part of a page that exists only in Japanese.
class AnswerJPN : public Component {
  void OnEnable() override;
};

}  // namespace tarnwick
