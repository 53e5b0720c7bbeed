/*
 * Keeps the basement's light in one of two looks, wall fires or dial clue, and animates its hatch,
 * slide and glass. Messages and timed actions end in a few helpers that spawn or remove fires,
 * held by slot in two arrays. The torch's state is saved in kTorchInHolder, from which InitProc
 * restores the torch and the mark. Fires are not restored there: they come from the ladder's
 * messages or from the lighting actions.
 */
#include "room/basement/shikake_b1f.h"

#include "room/tower/hibachi.h"

namespace tarnwick {
namespace {

constexpr float kWallFireY = -3.576f;
// These pairs are x and z, so the y member of each becomes the fire's z. Their order is also the
// order of lighting: slots 0 to 2 in CoFireHibachi1 and 3 to 8 in CoFireHibachi2. Each needs its
// place in m_EffTaimatsuFireObj.
constexpr Vec2 kWallFiresXZ[] = {{1.301f, -9.729f}, {-2.405f, -9.729f}, {-6.62f, -8.055f},
                                 {-3.684f, 9.896f}, {0.077f, 9.896f},   {3.634f, 9.896f},
                                 {6.611f, 8.043f},  {8.42f, 4.91f},     {10.174f, 1.687f}};
constexpr float kDialHintZ = -9.581f;
constexpr Vec2 kDialHintFiresXY[] = {{-2.35f, -5.341f},  {-2.35f, -7.235f},  {-1.577f, -5.788f},
                                     {-3.165f, -5.788f}, {-1.546f, -6.707f}, {-3.18f, -6.707f}};

constexpr Vec3 kHatchOpen{90, 0, 0};
constexpr float kSlideOpenZ = 0.76f;
constexpr int kOpenGlassScreen = 988;

}  // namespace

void QuorShikakeB1F::Describe(Description& d) {
  QuorShikake::Describe(d);
  DescribeLight(d);
  d.Setting(FIELD(m_HatchObj));
  d.Setting(FIELD(m_SlideObj));
  d.Setting(FIELD(m_WallGlassObj));
  d.Message(METHOD(OpenWallGlass));
  LeadsTo(d, {kOpenGlassScreen});
  DescribeAction(d, "OpenHatch", &QuorShikakeB1F::CoOpenHatch, 954);
}

void QuorShikakeB1F::DescribeLight(Description& d) {
  d.Setting(FIELD(m_EffTaimatsuFirePrefab));
  d.Setting(FIELD(m_EffDialHintFirePrefab));
  d.Setting(FIELD(m_SetItemTaimatsuObj));
  d.Setting(FIELD(m_DialHintMarkObj));
  d.Message(METHOD(DispEffWallFire));
  d.Message(METHOD(DeleteEffTaimatsuFire));
  d.Message(METHOD(DispEffDialHintFire));
  d.Message(METHOD(DeleteEffDialHintFire));
  d.Message("DispDialHintMark", [this] { m_DialHintMarkObj->SetActive(true); });
  d.Message("UnDispDialHintMark", [this] { m_DialHintMarkObj->SetActive(false); });
  d.Message(METHOD(DispSetItemTaimatsu));
  d.Message(METHOD(UnDispSetItemTaimatsu));
  d.Message(METHOD(SetAkaruiRoomForHint));
  d.Message(METHOD(SetKuraiRoomForHint));
  d.Message(METHOD(MoveB1Fto1F));
  DescribeAction(d, "FireToro", &QuorShikakeB1F::CoFireToro, 904);
  DescribeAction(d, "FireHibachi1", &QuorShikakeB1F::CoFireHibachi1, 906);
  DescribeAction(d, "FireHibachi2", &QuorShikakeB1F::CoFireHibachi2, 908);
}

// No game starts in the basement, so its fires are made on the way down.
void QuorShikakeB1F::InitProc() {
  const bool boxOpen = IsEventSet(Event::kSlidesSolved);
  DeleteEffTaimatsuFire();
  // This sets outright the angle that CoOpenHatch reaches by turning from zero, so a restored room
  // matches a played one.
  m_HatchObj->SetLocalEuler(boxOpen ? kHatchOpen : Vec3(0));
  m_SlideObj.PutBack(boxOpen, Axis::Z, kSlideOpenZ);
  m_SetItemTaimatsuObj->SetActive(IsEventSet(Event::kTorchInHolder));
  m_DialHintMarkObj->SetActive(!IsEventSet(Event::kTorchInHolder));
  DeleteEffDialHintFire();
  m_WallGlassObj.PutBack();
  m_WallGlassObj->SetActive(!IsEventSet(Event::kBasementDialsSolved));
}

// The slot must be 0 to 8 and is not checked. The fire already in it is removed first, so lighting
// a slot twice leaves one fire, not two.
void QuorShikakeB1F::DispEffTaimatsuFire(int slot) {
  const Vec2 place = kWallFiresXZ[slot];
  Remove(m_EffTaimatsuFireObj[slot]);
  m_EffTaimatsuFireObj[slot] = Spawn(m_EffTaimatsuFirePrefab, {{place.x, kWallFireY, place.y}});
}

void QuorShikakeB1F::DispEffWallFire() {
  for (int slot = 0; slot < std::ssize(kWallFiresXZ); ++slot) DispEffTaimatsuFire(slot);
}

void QuorShikakeB1F::DeleteEffTaimatsuFire() {
  for (Ref<Object>& fire : m_EffTaimatsuFireObj) Remove(fire);
}

void QuorShikakeB1F::DispEffDialHintFire() {
  // Clearing the slots first keeps a repeated message from losing hold of fires that are still
  // burning.
  DeleteEffDialHintFire();
  for (int slot = 0; slot < std::ssize(kDialHintFiresXY); ++slot) {
    m_EffDialHintFireObj[slot] = Spawn(m_EffDialHintFirePrefab, {{kDialHintFiresXY[slot], kDialHintZ}});
  }
}

void QuorShikakeB1F::DeleteEffDialHintFire() {
  for (Ref<Object>& fire : m_EffDialHintFireObj) Remove(fire);
}

void QuorShikakeB1F::ShowDialHint(bool shown) {
  m_DialHintMarkObj->SetActive(shown);
  shown ? DispEffDialHintFire() : DeleteEffDialHintFire();
}

// The wall fires are left out on purpose of this switch: callers light or delete them separately.
void QuorShikakeB1F::ShowTorch(bool inHolder) {
  m_SetItemTaimatsuObj->SetActive(inHolder);
  ShowDialHint(!inHolder);
}

void QuorShikakeB1F::DispSetItemTaimatsu() {
  SaveEvent(Event::kTorchInHolder);
  ShowTorch(true);
}

void QuorShikakeB1F::UnDispSetItemTaimatsu() {
  GameRecord::SaveEventInfoSetFalseProc(Event::kTorchInHolder);
  ShowTorch(false);
}

// Gives the look of a torch in its holder without saving it. kTorchInHolder keeps its value, so
// the next InitProc or ladder descent goes by the real state.
void QuorShikakeB1F::SetAkaruiRoomForHint() {
  ShowTorch(true);
  DispEffWallFire();
}

void QuorShikakeB1F::SetKuraiRoomForHint() {
  ShowTorch(false);
  DeleteEffTaimatsuFire();
}

// Takes down both sets of fires, whichever was burning, and hands over to the hibachi upstairs.
// The clue's mark is left as it was; the ladder handler spawns the right fires again on the way
// back.
void QuorShikakeB1F::MoveB1Fto1F() {
  SendTo(Tag::kGameController, "UnDispKurayami");
  DeleteEffTaimatsuFire();
  DeleteEffDialHintFire();
  Gimmick(QuorShikakeHibachi::kName)->Send("DispEffHibachiFireB1FMoveScreen");
}

void QuorShikakeB1F::OpenWallGlass() {
  PlaySound("PlayOpenGlassSlideSound");
  // The glass is hidden once it has slid down. InitProc puts it back in place and then shows or
  // hides it by kBasementDialsSolved, which is not set here.
  ThenHideAndGoToScreen(MoveWorldTo(*m_WallGlassObj, Axis::Y, -8.184f, 0.8f), *m_WallGlassObj,
                        kOpenGlassScreen);
}

// Nothing is lit in this action; it only holds for a second.
Sequence QuorShikakeB1F::CoFireToro() { co_await Seconds(1); }

Sequence QuorShikakeB1F::CoFireHibachi1() {
  ShowDialHint(true);
  co_await Seconds(0.5f);
  // Slots 0, 1 and 2 catch a second apart, so the whole action takes 0.5 + 3 × 1 = 3.5 seconds.
  for (int slot = 0; slot < 3; ++slot) co_await CoCatchFire(slot, 1);
}

// Carries on from slot 3 and takes 0.8 + 0.8 + 1.5 + 1.5 = 4.6 seconds. The last two fires appear
// together and without the sound, as they bypass CoCatchFire, and the clue goes out in the same
// step.
Sequence QuorShikakeB1F::CoFireHibachi2() {
  co_await CoCatchFire(3, 0.8f);
  co_await CoCatchFire(4, 0.8f);
  co_await CoCatchFire(5, 1.5f);
  co_await CoCatchFire(6, 1.5f);
  DispEffTaimatsuFire(7);
  DispEffTaimatsuFire(8);
  ShowDialHint(false);
}

Sequence QuorShikakeB1F::CoCatchFire(int slot, float thenWait) {
  PlaySound("PlayFireHibachiSound");
  DispEffTaimatsuFire(slot);
  co_await Seconds(thenWait);
}

Sequence QuorShikakeB1F::CoOpenHatch() {
  PlaySound("PlayOpenBoxSound");
  TurnBy(*m_HatchObj, kHatchOpen, 0.8f);
  // The turn takes 0.8 of these 1.3 seconds, which leaves half a second of rest before the slide
  // is heard.
  co_await Seconds(1.3f);
  PlaySound("PlayOpenSlideSound");
  MoveTo(*m_SlideObj, Axis::Z, kSlideOpenZ, 0.8f);
  co_await Seconds(1.3f);
}

}  // namespace tarnwick
