#pragma once

#include <span>

#include "engine/animation/animator.h"

namespace tarnwick {

/// What the three characters share. They decide nothing: each message shows and hides props, and then plays a
/// state or sets a trigger.
class Character : public Component {
 protected:
  /// A set of props, one bit for each in the order in which they were described.
  using Props = unsigned;

  struct Cue {
    const char* message;
    const char* state = nullptr;
    const char* trigger = nullptr;
    Props shows = 0;
    Props hides = 0;  ///< Unless it shows them.
  };

  static constexpr Props kOthers = ~0U;

  struct Prop {
    const char* setting;
    Ref<Object>& object;
  };

  /// The cues must outlive the character.
  void DescribeRole(Description& d, std::initializer_list<Prop> props, std::span<const Cue> cues);

 private:
  void Awake() override { m_Animator = Self().Get<Animator>(); }
  void Perform(const Cue& cue, std::span<const Prop> props);

  Ref<Animator> m_Animator;
};

}  // namespace tarnwick
