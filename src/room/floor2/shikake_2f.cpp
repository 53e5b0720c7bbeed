/*
 * Keeps the letter box, the rope and the blue mouse in step with the saved events, and plays the
 * scene in which the mouse carries the rope up the wall. InitProc rebuilds the state from events
 * alone, and messages change it during play. The climb is two sequences side by side, one for the
 * mouse and one for the sound and the rope, which meet only through their matching waits.
 */
#include "room/floor2/shikake_2f.h"

#include "room/room_controller.h"

namespace tarnwick {
namespace {

constexpr Hinge kBoxLid{"OpenShikakeBoxFuta", 673, {-110, 0, 0}};
constexpr Spot kUnderTheHole{{4.846f, 10.223f, -6.638f}, {0, -39.2f, 0}};
constexpr Spot kOnTheRope{{10.229f, 21.614f, -9.043f}, {45, -53, 0}};

}  // namespace

void QuorShikake2F::Describe(Description& d) {
  QuorShikake::Describe(d);
  d.Setting(FIELD(m_ShikakeBoxFutaObj));
  d.Setting(FIELD(m_SetItemRopeObj));
  d.Setting(FIELD(m_CharaNezumiBluePrefab));
  DescribeHinge(d, kBoxLid, m_ShikakeBoxFutaObj);
  d.Message("DispCharaNezumiBlue", [this] { DispCharaNezumiBlueAt(kUnderTheHole); });
  d.Message("DispCharaNezumiBlueOnRope", [this] { DispCharaNezumiBlueAt(kOnTheRope); });
  d.Message("DeleteCharaNezumiBlue", [this] { Remove(m_CharaNezumiBlueObj); });
  d.Message(METHOD(DispCharaNezumiRope));
  DescribeAction(d, "NezumiKakeagaruWall", &QuorShikake2F::CoNezumiKakeagaruWall, 533);
}

// The mouse has three states: below the hole once the rope is taken but not given, on the rope
// once it is given but not climbed, and otherwise absent. The two conditions exclude each other
// through ropeGiven.
void QuorShikake2F::InitProc() {
  const bool ropeGiven = IsEventSet(Event::kRopeGiven);
  kBoxLid.Set(*m_ShikakeBoxFutaObj, IsEventSet(Event::kFloor2LettersSolved));
  m_SetItemRopeObj.PutBack();
  m_SetItemRopeObj->SetActive(ropeGiven);
  Remove(m_CharaNezumiBlueObj);
  if (IsEventSet(Event::kRopeTaken) && !ropeGiven) DispCharaNezumiBlueAt(kUnderTheHole);
  if (ropeGiven && !IsEventSet(Event::kRopeClimbed)) DispCharaNezumiBlueAt(kOnTheRope);
}

void QuorShikake2F::DispCharaNezumiBlueAt(const Spot& spot) {
  // Removing the old mouse first keeps to one at a time, however often the message comes.
  Remove(m_CharaNezumiBlueObj);
  m_CharaNezumiBlueObj = Spawn(m_CharaNezumiBluePrefab, spot);
  m_CharaNezumiBlueObj->Send("PlayAnimeIdle");
}

void QuorShikake2F::DispCharaNezumiRope() {
  if (m_CharaNezumiBlueObj) m_CharaNezumiBlueObj->Send("DispRope");
}

Sequence QuorShikake2F::CoNezumiKakeagaruWall() {
  if (!m_CharaNezumiBlueObj) DispCharaNezumiBlueAt(kUnderTheHole);
  RoomController& room = *Room().Get<RoomController>();
  // Runs alongside the waits below. The mouse needs 0.4 + 1 + 3 = 4.4 seconds, and the waits up to
  // the rope add up to 0.6 + 1.8 + 2 = 4.4, so the rope appears as the mouse vanishes. Change the
  // two together.
  Perform(m_CharaNezumiBlueObj, CoRunUpTheWall(*m_CharaNezumiBlueObj));
  co_await Seconds(0.6f);
  room.PlayNezumiAshiotoSound(0.4f);
  co_await Seconds(1.8f);
  room.FadeOutNezumiAshiotoSound();
  co_await Seconds(2);
  // The rope is raised before it is shown, so that it comes down from above instead of flashing up
  // at its final place.
  m_SetItemRopeObj.PutBack(true, Axis::Y, 25.5f);
  m_SetItemRopeObj->SetActive(true);
  MoveWorldTo(*m_SetItemRopeObj, Axis::Y, m_SetItemRopeObj.StartPosition().y, 2);
  // Holds the action open until the rope has finished its descent of 2 seconds.
  co_await Seconds(2);
}

Sequence QuorShikake2F::CoRunUpTheWall(Object& mouse) {
  mouse.Send("PlayAnimeTurnAndRun");
  co_await Seconds(0.4f);
  // The first leg keeps y at 10.223, the height of kUnderTheHole, so the mouse stays on the floor;
  // the second climbs to 19.9 while it tips by 90 degrees.
  MoveTo(mouse, {6.36f, 10.223f, -7.59f}, 1);
  TurnBy(mouse, {0, -15.11f, 0}, 1);
  co_await Seconds(1);
  MoveTo(mouse, {6.96f, 19.9f, -8.02f}, 3);
  TurnBy(mouse, {90, 0, 0}, 1);
  co_await Seconds(3);
  Remove(m_CharaNezumiBlueObj);
}

}  // namespace tarnwick
