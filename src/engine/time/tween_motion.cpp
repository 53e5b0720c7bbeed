#include "engine/time/tween_motion.h"

#include <algorithm>
#include <limits>

#include "engine/scene/component.h"

namespace tarnwick {
namespace {

// Sixty steps of 1/60 must make up a second, however they were rounded.
constexpr double kTolerance = 1e-4;

}  // namespace

void Motion::Callback::Run() const {
  if (listener) listener->Guard(action);
}

Motion::Motion(Object& owner) : m_Owner(owner) {}

double Motion::Length() const {
  return rounds == kForever ? std::numeric_limits<double>::infinity() : delay + rounds * RoundLength();
}

bool Motion::IsPlaying() const { return !m_Finished && !IsAbandoned(); }

bool Motion::IsAbandoned() const {
  return !m_Owner || m_Killed || (group && (group->expired() || group->lock()->IsAbandoned()));
}

void Motion::Seek(double time) {
  m_Time = time;
  const bool finished = time + kTolerance >= Length();
  const bool waiting = !m_Begun && !finished && time < delay;
  if (IsAbandoned() || waiting || (finished && m_Finished)) return;
  m_Finished = finished;
  // A group that goes back in time puts its members at their start once, then leaves them alone.
  m_Begun = finished || time >= delay;
  ShowRounds(std::max(time - delay, 0.0), finished);
  onUpdate.Run();
  if (finished && !IsAbandoned()) onComplete.Run();
}

void Motion::ShowRounds(double played, bool finished) {
  const double length = RoundLength();
  const int round = finished ? rounds - 1 : length > 0 ? static_cast<int>(played / length) : 0;
  // The members of a group must reach their end, and say so, in every round.
  if (round > m_Round) ShowRound(m_Round, length);
  m_Round = round;
  ShowRound(round, finished ? length : played - round * length);
}

void Motion::ShowRound(int round, double time) {
  Show(repeat == Repeat::Yoyo && round % 2 == 1 ? RoundLength() - time : time);
}

void Motion::Complete() {
  if (IsPlaying() && rounds != kForever) Seek(Length());
  Kill();
}

void PropertyMotion::Show(double timeInRound) {
  if (!m_Set) m_Set = m_Start();
  m_Set(timeInRound < m_Seconds ? Eased(ease, static_cast<float>(timeInRound / m_Seconds)) : 1);
}

void GroupMotion::Append(std::shared_ptr<Motion> member) {
  m_LastStart = m_Length;
  Join(std::move(member));
}

void GroupMotion::Join(std::shared_ptr<Motion> member) {
  member->group = weak_from_this();
  m_Length = std::max(m_Length, m_LastStart + member->Length());
  m_Members.push_back({std::move(member), m_LastStart});
}

void GroupMotion::AppendInterval(float seconds) {
  m_LastStart = m_Length;
  m_Length += seconds;
}

void GroupMotion::Show(double timeInRound) {
  // Where members share a property, the one that is current must write last.
  const bool backwards = timeInRound < std::exchange(m_Shown, timeInRound);
  for (size_t i = 0; i < m_Members.size(); ++i) {
    const Member& member = m_Members[backwards ? m_Members.size() - 1 - i : i];
    member.motion->Seek(timeInRound - member.start);
  }
}

}  // namespace tarnwick
