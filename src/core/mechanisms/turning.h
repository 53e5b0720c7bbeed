#pragma once

#include <array>
#include <functional>

#include "core/game_component.h"
#include "engine/time/tweens.h"

namespace tarnwick {

/// A part that swings about a pivot, by the same angle each time.
class KaitenController : public GameComponent {
 public:
  using onKaitenComplete = std::function<void()>;
  enum class m_OpenDirection { up, down, left, right, forward, back };
  friend constexpr auto NamesOf(m_OpenDirection) {
    return std::to_array<std::string_view>({"up", "down", "left", "right", "forward", "back"});
  }

  void Describe(Description& d) override;
  bool IsBusy() const override { return m_OnTurn; }

  /// During a turn it starts anew from where it stands, and the earlier callback is dropped.
  void Kaiten(onKaitenComplete callback);

 protected:
  virtual void PlaySound() { GameComponent::PlaySound("PlayButtonTapSound"); }

 private:
  void Awake() override { m_PoseBK = Self().LocalPose(); }
  void Update(float seconds) override;
  void SetInitProc();

  Ref<Object> m_KaitenGridObj;  ///< Its local position is the pivot, as a point of the world.
  m_OpenDirection Type = m_OpenDirection::up;
  float m_KaitenKakudo = 0;
  float m_Sokudo = 1;  ///< Turns a second.

  Pose m_PoseBK;
  bool m_OnTurn = false;
  float m_Angle = 0;
  onKaitenComplete m_KaitenCallback;
};

/// A clock that shows the player's own time.
class TokeiController : public Component {
 public:
  using KaitenAngle = Axis;

  void Describe(Description& d) override;

 private:
  void Start() override { ShowTime(); }
  void Update(float /*seconds*/) override { ShowTime(); }
  void ShowTime();

  KaitenAngle Type = Axis::X;
  bool onGyakuKaiten = false;  ///< The hands turn the other way.
  Ref<Object> hourObj, minuteObj;
};

/// Circles slowly about another object.
class RotateAround : public Component {
 public:
  void Describe(Description& d) override { d.Setting(FIELD(rot_center)); }

 private:
  void Update(float seconds) override;

  Ref<Object> rot_center;
};

/// A key that slides into its lock, turns, and moves the view on.
class AnimeItemKey : public GameComponent {
 public:
  using Hoko = Axis;
  using KeyAngle = Axis;

  void Describe(Description& d) override;

 private:
  void Awake() override;
  void AnimeKey();
  Sequence CoUnlock();

  Hoko KeyHoko = Axis::X;
  float m_MovePos = 0;
  KeyAngle m_KeyAngle = Axis::X;
  float m_KaitenKakudo = -90;
  int m_ScreenNo = 0;
  bool m_PlayOnAwake = false;
  bool m_PlayOnEnable = false;  ///< It is hidden except while it plays.
  bool m_OnDestroy = false;
  Pose m_PoseBK;
};

/// The door whose opening ends the game.
class LastDoor : public GameComponent {
 public:
  void Describe(Description& d) override;

 private:
  void OpenTobira();

  Vec3 m_OpenAngle{0};
  float m_OpenTime = 3.0f;
};

}  // namespace tarnwick
