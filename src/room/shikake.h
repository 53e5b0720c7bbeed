#pragma once

#include "room/room_component.h"

namespace tarnwick {

/// A part of a gimmick that moves, with the place where the content put it.
class MovingPart {
 public:
  Object& operator*() const { return *m_Object; }
  Object* operator->() const { return &*m_Object; }

  void Hold(Object& object) {
    m_Object = object;
    m_PosBK = object.LocalPosition();
  }
  Vec3 StartPosition() const { return m_PosBK; }
  void PutBack() const { m_Object->SetLocalPosition(m_PosBK); }
  /// Back at its start, but for one coordinate if it is `shifted`.
  void PutBack(bool shifted, Axis axis, float coordinate) const;

 private:
  Ref<Object> m_Object;
  Vec3 m_PosBK{0};
};

void ReadSetting(const Value& value, SettingSource& source, MovingPart& out);

/// How a lid or a door swings open once its lock is solved, and the screen that then shows what is inside.
struct Hinge {
  const char* message;
  int screenNo;
  Vec3 turn;
  Vec3 closed{0};
  const char* sound = "PlayOpenHirakidoSound";
  float seconds = 0.8f;

  /// Puts the leaf there at once.
  void Set(Object& leaf, bool open) const;
};

/// A gimmick: one of the building's mechanisms, on a child of the room's "ShikakeObj". It keeps no progress
/// of its own, and can rebuild its look from the game's record at any time.
class QuorShikake : public RoomComponent {
 public:
  void Describe(Description& d) override { d.Message(METHOD(InitProc)); }

 protected:
  virtual void InitProc() = 0;

  /// Lists the message that swings a leaf open. Both must last as long as the gimmick.
  void DescribeHinge(Description& d, const Hinge& hinge, const Ref<Object>& leaf);
  void Swing(const Hinge& hinge, Object& leaf);
  /// Goes to a screen when the tween has ended.
  void ThenGoToScreen(const Tween& tween, int screenNo);
  /// The same for a door that slides out of sight, and is hidden there.
  void ThenHideAndGoToScreen(const Tween& tween, Object& door, int screenNo);
};

}  // namespace tarnwick
