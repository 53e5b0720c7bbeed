/*
 * Passes the calls on a handle to the motion behind it, which is already registered with the
 * world's runner. Copies share that motion, so a setting made through one holds for all. The
 * settings need a handle with a motion; IsPlaying, Kill and Complete also accept an empty one.
 */
#include "engine/time/tween.h"

#include "engine/scene/world.h"
#include "engine/time/tween_motion.h"

namespace tarnwick {

Tween Tween::Ease(tarnwick::Ease ease) const {
  m_Motion->ease = ease;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  m_Motion->delay = seconds;
  return *this;
}

Tween Tween::Loop(int rounds, Repeat repeat) const {
  m_Motion->rounds = rounds;
  m_Motion->repeat = repeat;
  return *this;
}

Tween Tween::Ambient() const {
  m_Motion->ambient = true;
  return *this;
}

Tween Tween::OnUpdate(Component& listener, std::function<void()> callback) const {
  m_Motion->onUpdate = {listener, std::move(callback)};
  return *this;
}

Tween Tween::OnComplete(Component& listener, std::function<void()> callback) const {
  m_Motion->onComplete = {listener, std::move(callback)};
  return *this;
}

bool Tween::IsPlaying() const { return m_Motion && m_Motion->IsPlaying(); }

void Tween::Kill() const {
  if (m_Motion) m_Motion->Kill();
}

void Tween::Complete() const {
  // The copy keeps the motion alive should its callback overwrite this handle.
  if (const std::shared_ptr<Motion> motion = m_Motion) motion->Complete();
}

Until Tween::operator co_await() const {
  // The captured copy keeps the motion alive while waiting. Until asks once before suspending, so
  // a tween that has ended causes no wait.
  return Until([tween = *this] { return !tween.IsPlaying(); });
}

TweenGroup::TweenGroup(Object& owner)
    : Tween(owner.GetWorld().Tweens().Start(std::make_shared<GroupMotion>(owner))) {}

TweenGroup TweenGroup::Append(const Tween& member) const {
  // The group reads the member's length now, so its delay and rounds must be set before. The
  // group's own settings return a plain Tween and therefore come last in a chain.
  Group().Append(member.m_Motion);
  return *this;
}

TweenGroup TweenGroup::Join(const Tween& member) const {
  Group().Join(member.m_Motion);
  return *this;
}

TweenGroup TweenGroup::AppendInterval(float seconds) const {
  Group().AppendInterval(seconds);
  return *this;
}

// The cast holds because the constructor puts a GroupMotion there.
GroupMotion& TweenGroup::Group() const { return static_cast<GroupMotion&>(*m_Motion); }

}  // namespace tarnwick
