/*
 * Plays the moves between floors: each waits a moment, then changes the screen behind the
 * transition. Except for Move2F, they save their event before the first wait, so progress is
 * recorded even if the move is cut short.
 */
#include "room/floor2/shikake_2f.h"
#include "room/room_controller.h"

namespace tarnwick {

void RoomController::DescribeFloorMoves(Description& d) {
  d.Message("Move3F", [this] { StartSequence(CoMove3F()); });
  d.Message("Move2F", [this] { StartSequence(CoMove2F()); });
  d.Message("Move1F", [this] { StartSequence(CoClimbDown(Event::kFloor1Reached, 700, "PlayKaidanSound")); });
  d.Message("Agaru3F", [this] { StartSequence(CoAgaru3F()); });
  d.Message("MoveB1F",
            [this] { StartSequence(CoClimbDown(Event::kBasementReached, 901, "PlayHashigoSound")); });
  LeadsTo(d, {300, 500, 700, 901});
}

Sequence RoomController::CoMove3F() {
  SaveEvent(Event::kFloor3Reached);
  PlaySound("PlayKaidanSound");
  co_await Seconds(1.5f);
  TransitionTo(300);
}

Sequence RoomController::CoMove2F() {
  co_await Seconds(1);
  TransitionTo(500);
}

Sequence RoomController::CoClimbDown(int eventNo, int screenNo, const char* sound) {
  SaveEvent(eventNo);
  co_await Seconds(1.5f);
  TransitionTo(screenNo);
  // TransitionTo does not wait for the transition, so the sound comes one second after its start.
  co_await Seconds(1);
  PlaySound(sound);
}

// Up the rope, which the blue mouse holds.
Sequence RoomController::CoAgaru3F() {
  const Ref<Object> floor2 = Gimmick(QuorShikake2F::kName);
  SaveEvent(Event::kRopeClimbed);
  floor2->Send("DispCharaNezumiBlueOnRope");
  co_await Seconds(0.5f);
  PlaySound("PlayRopeAgaruSound");
  co_await Seconds(0.5f);
  // The mouse is removed only while the view is covered, so the player does not see it vanish from
  // the rope.
  TransitionTo(300, [floor2] { floor2->Send("DeleteCharaNezumiBlue"); });
}

}  // namespace tarnwick
