#pragma once

#include <vector>

#include "core/game_component.h"
#include "core/options.h"
#include "engine/time/tweens.h"

namespace tarnwick {

/// Something that opens and closes. It keeps nothing: restoring it asks the events. The hint pages may pose
/// it without changing whether it counts as open.
class OpeningMechanism : public GameComponent {
 protected:
  /// What a kind of mechanism calls its messages and its usual sound.
  struct Names {
    std::string noun;  ///< Of "OpenX", "OpenStateX", "CloseStateX" and "RestoreStateX".
    std::string close, restore;
    std::string sound;
  };

  void DescribeAs(Description& d, const Names& names);
  void DescribeSound(Description& d);

  /// Opens or closes it at once, and in silence.
  void InitAs(bool open);

  virtual void Snap(bool open) = 0;
  virtual void Move(bool open) = 0;
  virtual void SoundProc() { m_Sound.PlayInsteadOf(m_UsualSound, *this); }

  float m_OpenTime = 0.8f;

 private:
  void SetOpen(bool open);

  EventOption m_OpenEvent;
  SoundOption m_Sound;
  std::string m_UsualSound;
  bool m_OnNoSoundClose = false;
  bool m_OnOpen = false;
};

/// A drawer.
class HikidashiController : public OpeningMechanism {
 public:
  enum class m_OpenDirection { x, y, z, xyz };
  friend constexpr auto NamesOf(m_OpenDirection) {
    return std::array<std::string_view, 4>{"x", "y", "z", "xyz"};
  }

  void Describe(Description& d) override;

 private:
  void Awake() override;
  void Snap(bool open) override;
  void Move(bool open) override;

  m_OpenDirection Type = m_OpenDirection::x;
  float m_MovePos = 0;
  Vec3 m_MoveXYZPos{0};
  float m_CloseTime = 0.8f;
  Vec3 m_OpenPos{0}, m_PosBK{0};
};

/// A hinged door, with one leaf or two.
class HirakiController : public OpeningMechanism {
 public:
  void Describe(Description& d) override;

 private:
  struct Leaf {
    Ref<Object> object;
    Vec3 openAngle{0}, closedAngle{0};
  };

  void Awake() override;
  void Snap(bool open) override;
  void Move(bool open) override;
  std::span<Leaf> Leaves() { return std::span(m_Leaves).first(m_OnDoubleHiraki ? 2 : 1); }

  std::array<Leaf, 2> m_Leaves;
  bool m_OnDoubleHiraki = false;
  bool m_OnLocal = false;  ///< The open angles are turns about the leaves' own axes.
};

/// A sliding door, with one panel or two.
class ShojiController : public OpeningMechanism {
 public:
  void Describe(Description& d) override;

 private:
  struct Panel {
    Ref<Object> object;
    Vec3 openPos{0}, closedPos{0};
  };

  void Awake() override;
  void Snap(bool open) override;
  void Move(bool open) override;
  std::span<Panel> Panels() { return std::span(m_Panels).first(m_OnDoubleShoji ? 2 : 1); }

  std::array<Panel, 2> m_Panels;
  bool m_OnDoubleShoji = false;
  float m_CloseTime = 0.8f;
  TagMessage m_OpenSend;
};

}  // namespace tarnwick
