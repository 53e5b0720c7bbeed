#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/base/log.h"

namespace tarnwick {

void Animator::Describe(Description& d) {
  d.settings.push_back(
      {"states", [this](const Value& value, SettingSource& source) { ReadStates(value, source); }});
  d.Setting("first", m_First);
  d.Requires(m_First.empty() || HasState(m_First), "its first state does not exist");
  for (const auto& [name, state] : m_Animation.states) {
    for (const AnimationEvent& event : state.events) d.Sends("", "", event.message);
  }
}

void Animator::ReadStates(const Value& states, SettingSource& source) {
  m_Animation = ReadAnimation(states);
  for (const std::string& path : m_Animation.parts) {
    Object& object = source.Resolve(path);
    m_Parts.push_back({object, object.LocalPose(), object.IsActiveSelf()});
  }
}

void Animator::Play(std::string_view state) {
  if (!HasState(state)) return LogError("{} has no animation state \"{}\"", Self().Path(), state);
  m_Triggers.clear();
  Enter(state, false);
  ShowPose();
}

void Animator::SetTrigger(std::string_view trigger) {
  if (!HasTrigger(trigger)) return LogError("{} has no animation trigger \"{}\"", Self().Path(), trigger);
  m_Triggers.emplace(trigger);
}

bool Animator::HasTrigger(std::string_view trigger) const {
  return std::ranges::any_of(m_Animation.states,
                             [&](const auto& state) { return state.second.transitions.contains(trigger); });
}

void Animator::OnEnable() {
  if (!m_First.empty()) Play(m_First);
}

void Animator::Animate(float seconds) {
  if (!m_State) return;
  if (!m_State->next.empty() && m_Time >= m_State->length) Enter(m_State->next, true);
  FollowTriggers();
  const AnimationState& state = *m_State;
  const float before = std::exchange(m_Time, m_Time + seconds);
  const float now = m_Time;
  ShowPose();
  // Last, because a receiver may play another state.
  for (const AnimationEvent& event : state.events) {
    if (state.Passes(event, before, now)) Self().Send(event.message);
  }
}

void Animator::FollowTriggers() {
  for (const auto& [trigger, target] : m_State->transitions) {
    if (m_Triggers.erase(trigger) > 0) return Enter(target, true);
  }
}

void Animator::Enter(std::string_view state, bool blending) {
  const auto found = m_Animation.states.find(state);
  m_StateName = found->first;
  m_State = &found->second;
  m_Time = 0;
  m_Blend = blending ? m_State->blend : 0;
  for (Part& part : m_Parts) part.blendedFrom = part.shown;
}

void Animator::ShowPose() {
  std::vector<PartOffset> offsets(m_Parts.size());
  m_State->Sample(m_Time, offsets);
  const float share = m_Time < m_Blend ? glm::smoothstep(0.0f, m_Blend, m_Time) : 1;
  for (size_t i = 0; i < m_Parts.size(); ++i)
    Show(m_Parts[i], Mix(m_Parts[i].blendedFrom, offsets[i], share));
}

void Animator::Show(Part& part, const PartOffset& offset) {
  if (!part.object) return;
  const Pose& rest = part.rest;
  part.object->SetLocalPose(
      {rest.position + offset.position, rest.rotation * FromEuler(offset.angles), rest.scale * offset.scale});
  // Whether a part shows is left to the game, unless a state has had its say.
  if (offset.active != part.shown.active) part.object->SetActive(offset.active.value_or(part.restsActive));
  part.shown = offset;
}

}  // namespace tarnwick
