/*
 * Turns objects in two ways. Some classes work frame by frame in Update: a part that swings about
 * a pivot until its angle is used up, clock hands set from the local time, and an object that
 * circles another. The key and the last door hand their motion to tweens and carry on in the
 * completion callback, which changes the screen or reports the end of the game. The swinging part
 * and the circling object share Swing.
 */
#include "core/mechanisms/turning.h"

#include "core/options.h"
#include "core/screens/set_camera_pos.h"
#include "engine/services/services.h"

namespace tarnwick {
namespace {

constexpr std::array<Vec3, 6> kDirections{
    {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};
constexpr float kCircleDegreesPerFrame = 0.25f;

Vec3 About(Axis axis, float degrees) {
  Vec3 euler(0);
  euler[static_cast<int>(axis)] = degrees;
  return euler;
}

// The offset from the pivot and the object's own rotation take the same turn, so it moves as if
// fixed to the pivot. Normalizing keeps rounding errors from building up over many small steps.
void Swing(Object& object, Vec3 pivot, Vec3 axis, float degrees) {
  const Quat turn = glm::angleAxis(glm::radians(degrees), axis);
  object.SetPosition(pivot + turn * (object.Position() - pivot));
  object.SetRotation(glm::normalize(turn * object.Rotation()));
}

}  // namespace

void KaitenController::Describe(Description& d) {
  d.Setting(FIELD(m_KaitenGridObj));
  d.Setting(FIELD(Type));
  d.Setting(FIELD(m_KaitenKakudo));
  d.Setting(FIELD(m_Sokudo));
  d.Message("InitProc", [this] { m_OnTurn = false; });
  d.Message(METHOD(SetInitProc));
}

void KaitenController::Kaiten(onKaitenComplete callback) {
  m_KaitenCallback = std::move(callback);
  PlaySound();
  m_Angle = 0;
  m_OnTurn = true;
}

void KaitenController::Update(float seconds) {
  if (!m_OnTurn) return;
  const float before = m_Angle;
  // The clamp makes the steps add up to exactly the set angle. At 90 degrees and speed 1, a frame
  // of 0.1 seconds adds 9, but from 85 only 5.
  m_Angle = std::min(m_Angle + m_KaitenKakudo * seconds * m_Sokudo, m_KaitenKakudo);
  m_OnTurn = m_Angle < m_KaitenKakudo;
  Swing(Self(), m_KaitenGridObj->LocalPosition(), kDirections.at(static_cast<int>(Type)), m_Angle - before);
  // The member is emptied before the call, so a callback that starts another turn through Kaiten
  // doesn't lose the new callback.
  if (!m_OnTurn && m_KaitenCallback) std::exchange(m_KaitenCallback, nullptr)();
}

void KaitenController::SetInitProc() {
  m_OnTurn = false;
  Self().SetLocalPose(m_PoseBK);
}

void TokeiController::Describe(Description& d) {
  d.Setting(FIELD(Type));
  d.Setting(FIELD(onGyakuKaiten));
  d.Setting(FIELD(hourObj));
  d.Setting(FIELD(minuteObj));
}

void TokeiController::ShowTime() {
  const TimeOfDay time = GetServices().clock.LocalTime();
  const float fullTurn = onGyakuKaiten ? -360 : 360;
  const float shareOfHour = static_cast<float>(time.minute) / 60;
  // Twelve hours make one full turn. At 15:30 this gives 15.5 / 12 * 360 = 465 degrees, which
  // looks like 105, halfway between 3 and 4.
  hourObj->SetLocalEuler(About(Type, (static_cast<float>(time.hour) + shareOfHour) / 12 * fullTurn));
  minuteObj->SetLocalEuler(About(Type, shareOfHour * fullTurn));
}

// The step is per frame and ignores the elapsed time: a circle takes 1440 frames, or 24 seconds at
// 60 frames a second.
void RotateAround::Update(float) { Swing(Self(), rot_center->Position(), kUp, kCircleDegreesPerFrame); }

void AnimeItemKey::Describe(Description& d) {
  d.Setting(FIELD(KeyHoko));
  d.Setting(FIELD(m_MovePos));
  d.Setting(FIELD(m_KeyAngle));
  d.Setting(FIELD(m_KaitenKakudo));
  d.Setting(FIELD(m_ScreenNo));
  d.Mentions("screen", m_ScreenNo);
  d.Setting(FIELD(m_PlayOnAwake));
  d.Setting(FIELD(m_PlayOnEnable));
  d.Setting(FIELD(m_OnDestroy));
  d.Requires(!m_PlayOnAwake || !m_PlayOnEnable, "m_PlayOnAwake and m_PlayOnEnable exclude each other");
  d.Message(METHOD(AnimeKey));
}

void AnimeItemKey::Awake() {
  m_PoseBK = Self().LocalPose();
  if (m_PlayOnAwake) return AnimeKey();
  if (m_PlayOnEnable) Self().SetActive(false);
}

void AnimeItemKey::AnimeKey() {
  // Undoes the slide and turn of an earlier run, which would otherwise add up.
  if (m_PlayOnEnable) Self().SetLocalPose(m_PoseBK);
  TweenGroup(Self())
      .AppendInterval(0.5f)
      .Append(MoveTo(Self(), KeyHoko, m_MovePos, 1.0f))
      .Append(TurnBy(Self(), About(m_KeyAngle, m_KaitenKakudo), 0.2f))
      .OnComplete(*this, [this] { StartSequence(CoUnlock()); });
}

Sequence AnimeItemKey::CoUnlock() {
  PlaySound("PlayUnlockKeySound");
  // What the lock opens is got ready while the key rests in it.
  ForeseeScreen(GetWorld(), m_ScreenNo);
  co_await Seconds(0.5f);
  GoToScreen(m_ScreenNo);
  if (m_OnDestroy) {
    Self().Destroy();
  } else if (m_PlayOnEnable) {
    Self().SetActive(false);
  }
}

void LastDoor::Describe(Description& d) {
  d.Setting(FIELD(m_OpenAngle));
  d.Setting(FIELD(m_OpenTime));
  d.Message(METHOD(OpenTobira));
}

void LastDoor::OpenTobira() {
  SendToUI("UnDispMenuButton");
  HideMoveButtons();
  SendToInventory("SetActiveItemSlot", false);
  PlaySound("PlayOpenDoorSound");
  TurnWorldTo(Self(), m_OpenAngle, m_OpenTime).OnComplete(*this, [this] { SendToUI("DispGameClear"); });
}

}  // namespace tarnwick
