#pragma once

#include <set>

#include "engine/animation/animation.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Moves the parts below its object through keyframed `states`, as offsets from their authored poses. Events
/// are sent to its own object as messages. With a `first` state it starts there whenever it is enabled.
class Animator : public Component {
 public:
  void Describe(Description& d) override;

  /// Shows a state from its start, at once, and forgets the triggers that were waiting.
  void Play(std::string_view state);
  /// The trigger waits until a state has a transition for it.
  void SetTrigger(std::string_view trigger);

  /// Empty before the first state.
  std::string_view State() const { return m_StateName; }
  bool HasState(std::string_view state) const { return m_Animation.states.contains(state); }
  bool HasTrigger(std::string_view trigger) const;

 private:
  struct Part {
    Ref<Object> object;
    Pose rest;
    bool restsActive = true;
    PartOffset shown;
    PartOffset blendedFrom;
  };

  void OnEnable() override;
  void Animate(float seconds) override;

  void ReadStates(const Value& states, SettingSource& source);
  void Enter(std::string_view state, bool blending);
  void FollowTriggers();
  void ShowPose();
  static void Show(Part& part, const PartOffset& offset);

  Animation m_Animation;
  std::string m_First;
  std::vector<Part> m_Parts;
  std::set<std::string, std::less<>> m_Triggers;
  const AnimationState* m_State = nullptr;
  std::string_view m_StateName;
  float m_Time = 0;
  float m_Blend = 0;
};

}  // namespace tarnwick
