/*
 * Animates the marks that draw the eye on a page: a blinking hand, a pulsing object and an arrow
 * with an optional sliding hand. Blinker and arrow advance by the seconds passed to them, while
 * the pulse is left to an endless tween. One further mark removes its object when the language is
 * not Japanese.
 */
#include "ui/hints/page_marks.h"

#include "engine/canvas/rect_transform.h"
#include "engine/time/tweens.h"
#include "ui/layout.h"

namespace tarnwick {

void TapBlinker::Describe(Description& d) {
  d.Setting(FIELD(m_TapImage));
  d.Setting(FIELD(m_TapSprite));
  d.Setting(FIELD(m_TapOffSprite));
}

void TapBlinker::Restart() { Show(false); }

void TapBlinker::Advance(float seconds) {
  constexpr float kBlinkSeconds = 0.7f;
  m_Timer += seconds;
  if (m_Timer >= kBlinkSeconds) Show(!m_OnTap);
}

void TapBlinker::Show(bool tap) {
  m_Timer = 0;
  m_OnTap = tap;
  m_TapImage->SetPicture(tap ? m_TapSprite : m_TapOffSprite);
}

void HintPulse::Start() {
  ScaleTo(Self(), Vec3(1 + m_Size), 0.55f).Ease(Ease::InOutSine).Loop(kForever, Repeat::Yoyo);
}

void HintArrow::Describe(Description& d) {
  d.Setting(FIELD(m_FromObj));
  d.Setting(FIELD(m_ToObj));
  d.Setting(FIELD(m_ArrowObj));
  d.Setting(FIELD(m_HandObj));
  d.Setting(FIELD(m_Gap));
}

void HintArrow::Animate(float seconds) {
  constexpr float kRest = 0.4f, kSlide = 1;
  const Vec2 from = MiddleOf(*m_FromObj), to = MiddleOf(*m_ToObj);
  SpanArrow(from, to);
  // A cycle lasts 1.8 seconds: 0.4 at the start, 1 sliding, 0.4 at the goal. At 0.9 the hand is
  // halfway.
  m_Time = std::fmod(m_Time + seconds, kRest + kSlide + kRest);
  const Vec2 finger = glm::mix(from, to, glm::smoothstep(kRest, kRest + kSlide, m_Time));
  if (m_HandObj) Place(m_HandObj, finger.x, finger.y);
}

Vec2 HintArrow::MiddleOf(const Object& object) const {
  // The route through screen space lets the two ends have different parents.
  const Placement placement = PlacementOf(object);
  return PlacementOf(Self()).ToLocal(placement.ToScreen(placement.area).Center());
}

void HintArrow::SpanArrow(Vec2 from, Vec2 to) {
  constexpr float kShortest = 70;
  const float angle = std::atan2(to.y - from.y, to.x - from.x);
  // Ends 200 apart with a gap of 30 give a length of 170, centred 85 from the start. Very close
  // ends still get 70, which may reach past the goal.
  const float length = std::max(kShortest, glm::distance(from, to) - m_Gap);
  const Vec2 middle = from + Vec2(std::cos(angle), std::sin(angle)) * (length / 2);
  Place(m_ArrowObj, middle.x, middle.y);
  m_ArrowObj->SetLocalEuler({0, 0, glm::degrees(angle)});
  m_ArrowObj->Get<RectTransform>()->size.x = length;
}

void AnswerJPN::OnEnable() {
  if (GameRecord::language != "ja") Self().SetActive(false);
}

}  // namespace tarnwick
