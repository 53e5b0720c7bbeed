/*
 * Restores and moves the hinged parts of one room. InitProc sets every part straight to the pose
 * its saved events call for, while the messages play the same hinges as animations, so both paths
 * read their angles from the constants below.
 */
#include "room/cottage/maho_beya.h"

namespace tarnwick {
namespace {

constexpr Hinge kKeyCover{"OpenKeyCover", 115, {-180, 0, 0}, {0, -41.378f, 0}, "PlaySwitchSound"};
constexpr Hinge kDoor{"OpenDoor", 117, {0, 100, 0}, {0, 0, 0}, "PlayOpenDoorSound", 1.2f};
constexpr Hinge kRack{"OpenRackHiraki", 135, {110, 0, 0}};

}  // namespace

void QuorShikakeMahoBeya::Describe(Description& d) {
  QuorShikake::Describe(d);
  d.Setting(FIELD(m_KeyCoverObj));
  d.Setting(FIELD(m_DoorObj));
  d.Setting(FIELD(m_RackHirakiLObj));
  d.Setting(FIELD(m_RackHirakiRObj));
  DescribeHinge(d, kKeyCover, m_KeyCoverObj);
  d.Message(METHOD(OpenDoor));
  d.Message(METHOD(OpenRackHiraki));
  LeadsTo(d, {kDoor.screenNo, kRack.screenNo});
}

void QuorShikakeMahoBeya::InitProc() {
  kKeyCover.Set(*m_KeyCoverObj, IsEventSet(Event::kKeyCoverSolved));
  // It stands open for the opening story.
  kDoor.Set(*m_DoorObj, !IsEventSet(Event::kTowerFrozen) || IsEventSet(Event::kCottageOpened));
  kRack.Set(*m_RackHirakiLObj, IsEventSet(Event::kPlanetsSolved));
  kRack.Set(*m_RackHirakiRObj, IsEventSet(Event::kPlanetsSolved));
}

void QuorShikakeMahoBeya::OpenDoor() {
  Room().Send("DispCharaMahoOchikomu");
  // The character is told first, then the door starts to swing.
  Swing(kDoor, *m_DoorObj);
}

// The left leaf goes through Swing and the right gets a bare turn with the same angle and time, so
// the two move together but the hinge's other effects are asked for once.
void QuorShikakeMahoBeya::OpenRackHiraki() {
  Swing(kRack, *m_RackHirakiLObj);
  TurnBy(*m_RackHirakiRObj, kRack.turn, kRack.seconds);
}

}  // namespace tarnwick
