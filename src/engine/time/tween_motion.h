#pragma once

#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/time/tween.h"

namespace tarnwick {

/// What a Tween is a handle on: a timeline with a delay, rounds and callbacks, which can be put at any time.
class Motion : public std::enable_shared_from_this<Motion> {
 public:
  struct Callback {
    Ref<Component> listener;
    std::function<void()> action;

    void Run() const;
  };

  explicit Motion(Object& owner);
  virtual ~Motion() = default;

  /// Delay and all rounds; infinite for an endless one.
  double Length() const;
  bool IsPlaying() const;
  bool BelongsTo(const Object& object) const { return m_Owner.Get() == &object; }

  void Advance(float seconds) { Seek(m_Time + seconds); }
  void Seek(double time);
  void Complete();
  void Kill() { m_Killed = true; }

  Ease ease = Ease::OutQuad;
  float delay = 0;
  int rounds = 1;
  Repeat repeat = Repeat::Restart;
  bool ambient = false;
  std::optional<std::weak_ptr<const Motion>> group;  ///< With one, that drives it and not the runner.
  Callback onUpdate;
  Callback onComplete;

 private:
  virtual double RoundLength() const = 0;
  virtual void Show(double timeInRound) = 0;

  bool IsAbandoned() const;
  void ShowRounds(double played, bool finished);
  void ShowRound(int round, double time);

  Ref<Object> m_Owner;
  double m_Time = 0;
  int m_Round = 0;
  bool m_Begun = false;
  bool m_Finished = false;
  bool m_Killed = false;
};

/// Takes one property from where it is to somewhere else.
class PropertyMotion final : public Motion {
 public:
  /// Sets the property for a share of the way.
  using Setter = std::function<void(float)>;
  /// Reads the start value, and gives the setter that goes on from it.
  using Starter = std::function<Setter()>;

  PropertyMotion(Object& owner, float seconds, Starter start)
      : Motion(owner), m_Seconds(seconds), m_Start(std::move(start)) {}

 private:
  double RoundLength() const override { return m_Seconds; }
  void Show(double timeInRound) override;

  float m_Seconds;
  Starter m_Start;
  Setter m_Set;
};

/// Drives other motions, each from its own starting time.
class GroupMotion final : public Motion {
 public:
  using Motion::Motion;

  void Append(std::shared_ptr<Motion> member);
  void Join(std::shared_ptr<Motion> member);
  void AppendInterval(float seconds);

 private:
  struct Member {
    std::shared_ptr<Motion> motion;
    double start = 0;
  };

  double RoundLength() const override { return m_Length; }
  void Show(double timeInRound) override;

  std::vector<Member> m_Members;
  double m_LastStart = 0;
  double m_Length = 0;
  double m_Shown = 0;
};

}  // namespace tarnwick
