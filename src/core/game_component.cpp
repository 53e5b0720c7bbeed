/*
 * Holds the shared helpers of game components for sounds, delayed screen changes and messages to
 * tagged objects. Receivers are looked up by tag at the time of sending, so a sender needs no
 * reference to them.
 */
#include "core/game_component.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace tarnwick {

std::string GimmickPath(std::string_view name) { return "ShikakeObj/" + std::string(name); }

// With sound off it returns before touching the source. The volume is set at each start, so a
// later change to effectVolume reaches the source when it is next played through here.
bool PlayAsEffect(AudioSource& source) {
  if (!IsSoundOn()) return false;
  source.SetVolume(GameRecord::effectVolume);
  source.Play();
  return true;
}

bool GameComponent::PlayOwnSound() const { return PlayAsEffect(*Self().Get<AudioSource>()); }

void GameComponent::GoToScreenAfter(float seconds, int screenNo) {
  After(seconds, [this, screenNo] { GoToScreen(screenNo); });
}

void GameComponent::SendToAll(std::string_view tag, std::string_view message,
                              const std::any& argument) const {
  for (const Ref<Object>& receiver : GetWorld().FindAllWithTag(tag)) receiver->Send(message, argument);
}

void GameComponent::SendToAllOptional(std::string_view tag, std::string_view message,
                                      const std::any& argument) const {
  for (const Ref<Object>& receiver : GetWorld().FindAllWithTag(tag))
    receiver->SendOptional(message, argument);
}

}  // namespace tarnwick
