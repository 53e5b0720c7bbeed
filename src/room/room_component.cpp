/*
 * Supplies the helpers that the room's code shares: spawning and removing copies, playing a scene
 * on an actor, and changing screens with or without the transition.
 */
#include "room/room_component.h"

#include "core/options.h"
#include "core/play/gameplay_controller.h"

namespace tarnwick {

void Remove(Ref<Object>& copy) {
  // A copy that was never spawned is allowed, and clearing the reference makes a second call
  // harmless.
  if (copy) copy->Destroy();
  copy = nullptr;
}

void LeadsTo(Description& d, std::initializer_list<int> screens) {
  for (const int screenNo : screens) MentionScreen(d, screenNo);
}

Ref<Object> RoomComponent::SpawnOn(Object& parent, const Template& source, const Spot& spot) const {
  Ref<Object> copy = Instantiate(source, parent);
  copy->SetLocalPose({spot.position, FromEuler(spot.euler), copy->LocalScale()});
  return copy;
}

void RoomComponent::Perform(const Ref<Object>& actor, Sequence scene) {
  // Each scene gets a new component on the actor, which is what ties its life to him.
  if (actor) actor->Add<Component>().StartSequence(std::move(scene));
}

void RoomComponent::TransitionTo(int screenNo, std::function<void()> whileCovered) {
  const Ref<GameplayController> gameplay = FindWithTag(Tag::kGameController)->Get<GameplayController>();
  // The new screen is set first, then whileCovered runs, and only then does the transition open
  // again.
  gameplay->StartTransition([this, gameplay, screenNo, whileCovered = std::move(whileCovered)] {
    GoToScreen(screenNo);
    if (whileCovered) whileCovered();
    gameplay->EndTransitionNoCallback();
  });
}

void RoomComponent::DescribeAction(Description& d, std::string message, std::function<Sequence()> play,
                                   int thenScreen) {
  d.Message(std::move(message),
            [this, play = std::move(play), thenScreen] { StartSequence(CoAction(play(), thenScreen)); });
  MentionScreen(d, thenScreen);
}

Sequence RoomComponent::CoAction(Sequence play, int thenScreen) {
  co_await play;
  GoToScreen(thenScreen);
}

}  // namespace tarnwick
