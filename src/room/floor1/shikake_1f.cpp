/*
 * Moves the first floor's parts: lids, a false bottom, a rising crystal, a sliding door, a plate,
 * a lever and parting water. Messages and actions start the animations, many of which end by going
 * to another screen. InitProc and its helpers place the same parts at once from the saved events.
 * Both paths share the constants below, so a restored room matches what the animations leave
 * behind.
 */
#include "room/floor1/shikake_1f.h"

namespace tarnwick {
namespace {

constexpr Hinge kBoxLid{"OpenShikakeBoxFuta", 773, {-110, 0, 0}};
constexpr Hinge kTreasureLid{"OpenTakarabakoFuta", 883, {-110, 0, 0}};
constexpr int kRisenCrystalScreen = 873;
constexpr int kOpenDoorScreen = 783;
constexpr float kRisenCrystalHeight = 2.97f;
constexpr float kPartedLeftX = -1.3f;
constexpr float kPartedRightX = 1.41f;
// The lever leans this far either way: it rests at -20 degrees and ends at 20, so pulling it turns
// it by twice this, 40 degrees.
constexpr float kLeverLean = 20;

}  // namespace

void QuorShikake1F::Describe(Description& d) {
  QuorShikake::Describe(d);
  DescribeParts(d);
  DescribeHinge(d, kBoxLid, m_ShikakeBoxFutaObj);
  DescribeHinge(d, kTreasureLid, m_TakarabakoFutaObj);
  d.Message(METHOD(OpenShikakeBoxSokoFuta));
  d.Message(METHOD(ModosuShikakeBoxSokoFuta));
  d.Message(METHOD(DetekuruGetItemCrystal));
  d.Message("UnDispGetItemCrystal", [this] { m_GetItemCrystalObj->SetActive(false); });
  d.Message(METHOD(OpenShikakeLRButtonHiraki));
  d.Message("SetPlate", [this] { PutInPlace(*m_SetItemPlateObj); });
  d.Message("DispSetItemLever", [this] { PutInPlace(*m_SetItemLeverObj); });
  DescribeAction(d, "OrosuLever", &QuorShikake1F::CoOrosuLever, 854);
  DescribeAction(d, "WaruWater", &QuorShikake1F::CoWaruWater, 800);
  LeadsTo(d, {kRisenCrystalScreen, kOpenDoorScreen});
}

void QuorShikake1F::DescribeParts(Description& d) {
  d.Setting(FIELD(m_ShikakeBoxFutaObj));
  d.Setting(FIELD(m_ShikakeBoxSokoFutaObj));
  d.Setting(FIELD(m_GetItemCrystalObj));
  d.Setting(FIELD(m_ShikakeLRButtonHirakiObj));
  d.Setting(FIELD(m_TakarabakoFutaObj));
  d.Setting(FIELD(m_SetItemPlateObj));
  d.Setting(FIELD(m_WaterLObj));
  d.Setting(FIELD(m_WaterRObj));
  d.Setting(FIELD(m_SetItemLeverObj));
  d.Setting(FIELD(m_LeverObj));
}

void QuorShikake1F::InitProc() {
  kBoxLid.Set(*m_ShikakeBoxFutaObj, IsEventSet(Event::kFloor1LettersSolved));
  // The false bottom has no event of its own, so it is shut on every restore.
  ModosuShikakeBoxSokoFuta();
  InitCrystal();
  // The door is put back even when it is then hidden, as the opening animation moved it.
  m_ShikakeLRButtonHirakiObj.PutBack();
  m_ShikakeLRButtonHirakiObj->SetActive(!IsEventSet(Event::kLeftRightSolved));
  m_SetItemPlateObj->SetActive(IsEventSet(Event::kPiercedPlateSet));
  kTreasureLid.Set(*m_TakarabakoFutaObj, IsEventSet(Event::kTreasureBoxSolved));
  InitWater();
}

void QuorShikake1F::InitCrystal() {
  // The crystal is visible only after the buttons are solved and before it is taken.
  const bool risen = IsEventSet(Event::kColourButtonsSolved) && !IsEventSet(Event::kRisenCrystalTaken);
  m_GetItemCrystalObj->SetActive(risen);
  m_GetItemCrystalObj.PutBack(risen, Axis::Y, kRisenCrystalHeight);
  m_GetItemCrystalObj->SetLocalScale(Vec3(1.2f));
}

void QuorShikake1F::InitWater() {
  const bool parted = IsEventSet(Event::kWaterParted);
  // The parted position is passed along with the condition, so one call covers both states of the
  // water.
  m_WaterLObj.PutBack(parted, Axis::X, kPartedLeftX);
  m_WaterRObj.PutBack(parted, Axis::X, kPartedRightX);
  m_SetItemLeverObj->SetActive(IsEventSet(Event::kLeverSet));
  m_LeverObj->SetLocalEuler({parted ? kLeverLean : -kLeverLean, 0, 0});
}

void QuorShikake1F::OpenShikakeBoxSokoFuta() {
  PlaySound("PlayOpenBoxSound");
  TurnBy(*m_ShikakeBoxSokoFutaObj, {90, 0, 0}, 0.3f);
}

void QuorShikake1F::ModosuShikakeBoxSokoFuta() {
  // A turn still running would go on changing the angle after the reset, so it is stopped first.
  // This can happen when the box screen closes within 0.3 s of the lid opening.
  KillTweens(*m_ShikakeBoxSokoFutaObj);
  m_ShikakeBoxSokoFutaObj->SetLocalEuler(Vec3(0));
}

void QuorShikake1F::DetekuruGetItemCrystal() {
  Object& crystal = *m_GetItemCrystalObj;
  // Position and scale are reset first, so the rise starts from the same pose whatever the
  // crystal's state was.
  m_GetItemCrystalObj.PutBack();
  crystal.SetLocalScale(Vec3(0.7f));
  crystal.SetActive(true);
  PlaySound("PlayDetekuruCrystalSound");
  // The rise and the growth both last 1 s; the screen change hangs on the rise alone.
  ThenGoToScreen(MoveTo(crystal, Axis::Y, kRisenCrystalHeight, 1), kRisenCrystalScreen);
  ScaleTo(crystal, Vec3(1.4f), 1);
}

void QuorShikake1F::OpenShikakeLRButtonHiraki() {
  Object& door = *m_ShikakeLRButtonHirakiObj;
  door.SetLocalPosition({8.619f, 3.073849f, 5.247f});
  PlaySound("PlayOpenWallSlideSound");
  ThenHideAndGoToScreen(MoveTo(door, Axis::Y, 4.25f, 0.8f), door, kOpenDoorScreen);
}

void QuorShikake1F::PutInPlace(Object& part) {
  PlaySound("PlayPutMetalSound");
  part.SetActive(true);
}

Sequence QuorShikake1F::CoOrosuLever() {
  // Saved before the lever moves. A restore from here on shows the lever pulled and the water
  // already parted, even if CoWaruWater has not played.
  SaveEvent(Event::kWaterParted);
  PlaySound("PlayLeverSound");
  TurnBy(*m_LeverObj, {2 * kLeverLean, 0, 0}, 0.3f);
  co_await Seconds(1.5f);
}

Sequence QuorShikake1F::CoWaruWater() {
  PlaySound("PlayWareruWaterSound");
  MoveTo(*m_WaterLObj, Axis::X, kPartedLeftX, 2);
  MoveTo(*m_WaterRObj, Axis::X, kPartedRightX, 2);
  // The water takes 2 s to part, so the room gets its message 1 s after it has come to rest.
  co_await Seconds(3);
  Room().Send("DeleteCharaNezumiPinkAndPancake");
}

}  // namespace tarnwick
