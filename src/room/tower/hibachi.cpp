/*
 * Shows the fires of the tower's braziers and lights new ones. Whether a brazier burns is read
 * from saved events, while m_EffHibachiFireObj holds just the fires now displayed, one per slot.
 * The messages for moving between floors pick which floor's fires to show, and CoFireHibachi adds
 * a fire and checks whether the whole floor now burns. Floors are numbered from the top, and that
 * number indexes the brazier groups, the thaws and the Floor enum alike.
 */
#include "room/tower/hibachi.h"

#include <algorithm>

namespace tarnwick {
namespace {

struct Brazier {
  Vec3 fire;
  const char* lightingMessage = nullptr;  ///< Without one it burns from the start.
  int eventNo = 0;
  float crystalHeight = 0;
  int screenNo = 0;

  bool Burns() const { return !lightingMessage || IsEventSet(eventNo); }
};

// Dividing a slot by this gives its floor: slot 7 is in floor 2, which is k2F, and is that floor's
// second brazier.
constexpr int kBraziersPerFloor = 3;

// Rows must stay grouped by floor in the order of Floor. The first two have no message and always
// burn, so the third alone decides the fourth floor and shares its thaw event.
constexpr Brazier kBraziers[] = {
    {{4.760982f, 26.945f, -9.512515f}},
    {{10.18f, 26.945f, 0.36f}},
    {{-10.21f, 26.945f, -0.95f}, "FireHibachi4F", Event::kFloor4Thawed, 27.052f, 103},
    {{4.701f, 18.605f, -9.635f}, "FireHibachi3F1", 15, 18.696f, 320},
    {{2.87f, 18.605f, 7.39f}, "FireHibachi3F2", 16, 18.685f, 401},
    {{-9.7f, 18.605f, 0.445f}, "FireHibachi3F3", 17, 18.685f, 460},
    {{4.279f, 11.799f, -8.51f}, "FireHibachi2F1", 30, 11.85f, 510},
    {{8.38f, 11.799f, 0.91f}, "FireHibachi2F2", 31, 11.836f, 560},
    {{-8.62f, 11.799f, -0.04f}, "FireHibachi2F3", 32, 11.858f, 660},
    {{4.279f, 1.849f, -8.51f}, "FireHibachi1F1", 44, 1.907f, 710},
    {{9.03f, 1.849f, -1.12f}, "FireHibachi1F2", 45, 1.905f, 760},
    {{-8.35f, 1.849f, 1.23f}, "FireHibachi1F3", 46, 1.899f, 860},
};

/// What happens when all of a floor's braziers burn.
struct Thaw {
  int eventNo;
  int screenNo;
};

constexpr Thaw kThaws[] = {{Event::kFloor4Thawed, 103},
                           {Event::kFloor3Thawed, 325},
                           {Event::kFloor2Thawed, 515},
                           {Event::kFloor1Thawed, 715}};

// The screens from which the player goes to the third floor.
constexpr int kFloor4DoorView = 150, kFloor4OpenDoor = 164, kFloor2RopeView = 500, kFloor2Rope = 533;

bool AllBurnOn(int floor) {
  // Floor 1, which is k3F, covers slots 3 to 5.
  return std::ranges::all_of(std::span(kBraziers).subspan(floor * kBraziersPerFloor, kBraziersPerFloor),
                             &Brazier::Burns);
}

/// The braziers of one floor that burn.
FloorFires::Shown BurningOn(int floor) {
  // Only this floor's slots are written below, so the result relies on Shown starting out all
  // false.
  FloorFires::Shown burning;
  for (int slot = floor * kBraziersPerFloor; slot < (floor + 1) * kBraziersPerFloor; ++slot)
    burning[slot] = kBraziers[slot].Burns();
  return burning;
}

}  // namespace

void QuorShikakeHibachi::CompleteBurningFloors() {
  // The fourth floor is left out because its one unlit brazier uses the thaw event itself, so
  // there would be nothing new to save.
  for (const Floor floor : {k3F, k2F, k1F}) {
    if (AllBurnOn(floor)) SaveEvent(kThaws[floor].eventNo);
  }
}

void QuorShikakeHibachi::Describe(Description& d) {
  QuorShikake::Describe(d);
  d.Setting(FIELD(m_EffHibachiFirePrefab));
  d.Setting(FIELD(m_SetItemCrystalPrefab));
  d.Message(METHOD(DeleteEffHibachiFire));
  d.Message(METHOD(DispEffHibachiFire4FMoveScreen));
  d.Message(METHOD(DispEffHibachiFire3FMoveScreen));
  d.Message(METHOD(DispEffHibachiFire2FMoveScreen));
  d.Message(METHOD(DispEffHibachiFire1FMoveScreen));
  d.Message(METHOD(UnDispEffHibachiFire1FMoveScreen));
  d.Message(METHOD(DispEffHibachiFireB1FMoveScreen));
  for (int slot = 0; slot < std::ssize(kBraziers); ++slot) {
    const Brazier& brazier = kBraziers[slot];
    if (!brazier.lightingMessage) continue;
    d.Message(brazier.lightingMessage, [this, slot] { StartSequence(CoFireHibachi(slot)); });
    // Both are listed because CoFireHibachi picks between them when it ends.
    LeadsTo(d, {brazier.screenNo, kThaws[slot / kBraziersPerFloor].screenNo});
  }
}

void QuorShikakeHibachi::InitProc() {
  // Between reaching the second floor and climbing the rope, the second floor's fires are shown;
  // at any other time, the fourth's.
  DispOnlyFiresOf(IsEventSet(Event::kFloor2Reached) && !IsEventSet(Event::kRopeClimbed) ? k2F : k4F);
}

Ref<Object> QuorShikakeHibachi::CreateFire(int slot) const {
  return Spawn(m_EffHibachiFirePrefab, {kBraziers[slot].fire});
}

void QuorShikakeHibachi::DispEffHibachiFire(int slot) {
  // A second fire in a slot could never be put out.
  if (!m_EffHibachiFireObj[slot]) m_EffHibachiFireObj[slot] = CreateFire(slot);
}

FloorFires::Shown QuorShikakeHibachi::FiresShown() const {
  Shown shown;
  for (size_t slot = 0; slot < m_EffHibachiFireObj.size(); ++slot)
    shown[slot] = m_EffHibachiFireObj[slot] != nullptr;
  return shown;
}

// Only what differs changes, so that the fires that burn on stay as they are.
void QuorShikakeHibachi::ShowFiresOfFloor(int floor) { ShowFires(BurningOn(floor)); }

void QuorShikakeHibachi::ShowFires(Shown fires) {
  for (size_t slot = 0; slot < m_EffHibachiFireObj.size(); ++slot) {
    if (!fires[slot]) Remove(m_EffHibachiFireObj[slot]);
    if (fires[slot]) DispEffHibachiFire(static_cast<int>(slot));
  }
}

// Adds to the fires already there and removes none, so two floors can be lit at once.
void QuorShikakeHibachi::DispFiresOf(Floor floor) {
  const Shown burning = BurningOn(floor);
  for (size_t slot = 0; slot < burning.size(); ++slot) {
    if (burning[slot]) DispEffHibachiFire(static_cast<int>(slot));
  }
}

void QuorShikakeHibachi::DeleteEffHibachiFire() {
  // Remove must leave each reference null, or DispEffHibachiFire would take the slot as still lit.
  for (Ref<Object>& fire : m_EffHibachiFireObj) Remove(fire);
}

// Unlike ShowFires, this also replaces fires that would have stayed.
void QuorShikakeHibachi::DispOnlyFiresOf(Floor floor) {
  DeleteEffHibachiFire();
  DispFiresOf(floor);
}

void QuorShikakeHibachi::DispFloorGuide(std::string_view floor) const {
  Room().Send("DispFloorGuide" + std::string(floor));
}

void QuorShikakeHibachi::DispEffHibachiFire4FMoveScreen() {
  DispFloorGuide("4F");
  DispOnlyFiresOf(k4F);
}

// The tap areas that send this are there before their way is open, and the screen is still the one being
// left.
void QuorShikakeHibachi::DispEffHibachiFire3FMoveScreen() {
  const int from = GameRecord::nowScreenNo;
  if (from == kFloor4DoorView && !IsEventSet(Event::kLiftsSolved)) return;
  if (from == kFloor2RopeView && !IsEventSet(Event::kRopeGiven)) return;
  DispFloorGuide("3F");
  const bool fromAbove = from == kFloor4DoorView || from == kFloor4OpenDoor;
  // The guide has already changed by now; on a first arrival from above, all the fires go out and
  // none are lit.
  if (fromAbove && !IsEventSet(Event::kFloor3Reached)) return DeleteEffHibachiFire();
  const bool fromBelow = from == kFloor2RopeView || from == kFloor2Rope;
  const bool seesBothFloors = fromBelow && !IsEventSet(Event::kRopeClimbed);
  // Coming from screen 500 with the rope given but not yet climbed, the third floor's fires join
  // those already shown. Once it is climbed, they replace them.
  seesBothFloors ? DispFiresOf(k3F) : DispOnlyFiresOf(k3F);
}

void QuorShikakeHibachi::DispEffHibachiFire2FMoveScreen() {
  // Before the floor is reached, not even the guide changes, whereas the first floor's version
  // below changes its guide regardless.
  if (!IsEventSet(Event::kFloor2Reached)) return;
  DispFloorGuide("2F");
  DispOnlyFiresOf(k2F);
}

void QuorShikakeHibachi::DispEffHibachiFire1FMoveScreen() {
  DispFloorGuide("1F");
  if (IsEventSet(Event::kFloor1Reached)) DispOnlyFiresOf(k1F);
}

void QuorShikakeHibachi::UnDispEffHibachiFire1FMoveScreen() {
  DispFloorGuide("B1F");
  DeleteEffHibachiFire();
}

void QuorShikakeHibachi::DispEffHibachiFireB1FMoveScreen() {
  DispFloorGuide("1F");
  DispFiresOf(k1F);
}

Sequence QuorShikakeHibachi::CoFireHibachi(int slot) {
  const Brazier& brazier = kBraziers[slot];
  PlaySound("PlayCrystalOkuSound");
  Ref<Object> crystal =
      Spawn(m_SetItemCrystalPrefab, {{brazier.fire.x, brazier.crystalHeight, brazier.fire.z}});
  co_await Seconds(1);
  Remove(crystal);
  PlaySound("PlayFireHibachiSound");
  DispEffHibachiFire(slot);
  co_await Seconds(1);
  const int floor = slot / kBraziersPerFloor;
  // Counts saved events, not visible fires, and this brazier's own event is not saved here, so it
  // must be set beforehand. With 15, 16 and 17 all set, slot 4 saves kFloor3Thawed and goes to
  // 325; otherwise it goes to 401.
  const bool thaws = AllBurnOn(floor);
  if (thaws) SaveEvent(kThaws[floor].eventNo);
  GoToScreen(thaws ? kThaws[floor].screenNo : brazier.screenNo);
}

}  // namespace tarnwick
