/*
 * Turns a table of cues into messages. DescribeRole registers one message per cue, and Perform
 * then sets the props by bit before it drives the animator.
 */
#include "room/characters/character.h"

namespace tarnwick {

void Character::DescribeRole(Description& d, std::initializer_list<Prop> props, std::span<const Cue> cues) {
  for (const Prop& prop : props) d.Setting(prop.setting, prop.object);
  for (const Cue& cue : cues) {
    // The prop list is copied because an initializer list does not outlive the call, while the cue
    // is held by reference. Each copied Prop still refers to the character's own field, so the
    // object is looked up when the message arrives.
    d.Message(cue.message, [this, &cue, props = std::vector(props)] { Perform(cue, props); });
  }
}

void Character::Perform(const Cue& cue, std::span<const Prop> props) {
  for (size_t i = 0; i < props.size(); ++i) {
    const Props bit = 1U << i;
    // A prop in neither set is left alone, and showing wins over hiding. With shows = 1 and hides
    // = kOthers, prop 0 appears and the rest vanish.
    if ((cue.shows | cue.hides) & bit) props[i].object->SetActive((cue.shows & bit) != 0);
  }
  if (cue.state) m_Animator->Play(cue.state);
  if (cue.trigger) m_Animator->SetTrigger(cue.trigger);
}

}  // namespace tarnwick
