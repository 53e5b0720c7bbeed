#pragma once

#include <functional>
#include <memory>

#include "engine/time/ease.h"
#include "engine/time/sequence.h"

namespace tarnwick {

class Component;
class GroupMotion;
class Motion;
class Object;

/// Whether each round of a loop starts again from the beginning, or goes back the way that the last one came.
enum class Repeat { Restart, Yoyo };

inline constexpr int kForever = -1;

/// A handle on a motion that the functions of "tweens.h" have started; the motion does not need it to go on.
/// It belongs to the object that it moves, runs even while that is inactive, and ends with it. Start values
/// are taken when it begins to move, after its delay.
///
///     TurnBy(*m_Door, {0, 90, 0}, 0.8f).Ease(Ease::Linear).OnComplete(*this, [this] { GoOn(); });
///     co_await MoveTo(*m_Lid, kOpen, 1.5f);
class Tween {
 public:
  /// A handle on nothing, which is never playing.
  Tween() = default;
  explicit Tween(std::shared_ptr<Motion> motion) : m_Motion(std::move(motion)) {}

  /// Out-quadratic unless this is called.
  Tween Ease(tarnwick::Ease ease) const;
  Tween Delay(float seconds) const;
  /// So many rounds in all, or kForever.
  Tween Loop(int rounds, Repeat repeat = Repeat::Restart) const;
  /// The player does not have to wait for it. Endless tweens are that anyway.
  Tween Ambient() const;
  /// Callbacks run on the listener's behalf, and are dropped if it is gone.
  Tween OnUpdate(Component& listener, std::function<void()> callback) const;
  Tween OnComplete(Component& listener, std::function<void()> callback) const;

  bool IsPlaying() const;
  /// Stops it where it is, without its completion callback.
  void Kill() const;
  /// Jumps to the end and runs the callbacks. An endless tween just stops.
  void Complete() const;

  /// Waits until it has ended, in whichever way.
  Until operator co_await() const;

 private:
  friend class TweenGroup;

  std::shared_ptr<Motion> m_Motion;
};

/// Tweens that play as one. Each keeps its own ease, delay and callbacks.
///
///     TweenGroup(*m_Key).Append(MoveTo(*m_Key, kIn,
///     1)).Join(ScaleTo(...)).Append(TurnBy(...)).OnComplete(...);
class TweenGroup : public Tween {
 public:
  explicit TweenGroup(Object& owner);

  /// Starts when all before it have ended.
  TweenGroup Append(const Tween& member) const;
  /// Starts together with the last one appended.
  TweenGroup Join(const Tween& member) const;
  TweenGroup AppendInterval(float seconds) const;

 private:
  GroupMotion& Group() const;
};

}  // namespace tarnwick
