/*
 * Runs the roof pedestal, from the first offering to the flight behind the clear screen. The
 * close-up takes each offering: it saves the event, removes the item from the inventory, has the
 * pedestal show it, and solves once all three events are set. Messages then drive the pedestal's
 * scenes: the call to the mice, their arrival on the broom, and the last flight. Both classes
 * index the same table, and the arrival has to come before the flight, which needs the broom that
 * the arrival spawns.
 */
#include "room/roof/daiza.h"

#include <algorithm>

namespace tarnwick {
namespace {

// Ties together what one offering needs: the content setting for its object, the button message,
// the item it costs, the event it saves and the place of its glow.
struct Offering {
  const char* setting;
  const char* button;
  int itemNo;
  int eventNo;
  Vec3 glow;
};

// The position in this table is the offering number: 0 the cheese, 1 the console, 2 the glasses.
// m_SetItemObj and m_EffJingiObj are arrays of three with the same order, so a fourth row needs
// both enlarged.
constexpr Offering kOfferings[] = {
    {"m_SetItemCheeseObj",
     "OnCheeseButton",
     Item::kCheese,
     Event::kCheeseOffered,
     {-0.611f, 40.855f, -3.354f}},
    {"m_SetItemGameObj",
     "OnGameButton",
     Item::kGameConsole,
     Event::kConsoleOffered,
     {-1.408f, 41.317f, -4.59f}},
    {"m_SetItemMeganeObj",
     "OnMeganeButton",
     Item::kGoldenGlasses,
     Event::kGlassesOffered,
     {0.195f, 41.013f, -4.465f}},
};

constexpr Vec3 kFacingUp{-90, 0, 0};
// White at 116 of 255, about 0.45, in the last channel. The call fades it to full red, and
// InitProc puts it back.
constexpr Color kIdleAntenna = Color::Bytes(255, 255, 255, 116);
constexpr Color kCallingAntenna{1, 0, 0, 1};

}  // namespace

void QuorShikakeDaiza::Describe(Description& d) {
  QuorShikake::Describe(d);
  for (int i = 0; i < std::ssize(kOfferings); ++i) d.Setting(kOfferings[i].setting, m_SetItemObj[i]);
  d.Setting(FIELD(m_CharaNezumiPinkPrefab));
  d.Setting(FIELD(m_CharaNezumiBluePrefab));
  d.Setting(FIELD(m_MahoHokiPrefab));
  d.Setting(FIELD(m_NezumiCheesePrefab));
  d.Setting(FIELD(m_NezumiGamePrefab));
  d.Setting(FIELD(m_EffJingiPrefab));
  d.Setting(FIELD(m_EffYobuNezumiKunPrefab));
  d.Setting(FIELD(m_EffShinyStarPrefab));
  d.Setting(FIELD(m_AntenaSakiMeshRenderer));
  DescribeAction(d, "YobuNezumiKun", &QuorShikakeDaiza::CoYobuNezumiKunO, 282);
  d.Message("KitaNezumiKun", [this] { StartSequence(CoKitaNezumiKun()); });
  // Plays on the broom itself, so without a broom the message does nothing.
  d.Message("FlyNezumiKunForClearScreen", [this] { Perform(m_MahoHokiObj, CoFlyNezumiKunForClearScreen()); });
}

// The offerings come back from the saved events, while the broom and the glows are only removed:
// they belong to running scenes and are not restored.
void QuorShikakeDaiza::InitProc() {
  for (int i = 0; i < std::ssize(kOfferings); ++i)
    m_SetItemObj[i]->SetActive(IsEventSet(kOfferings[i].eventNo));
  Remove(m_MahoHokiObj);
  DeleteEffJingi();
  m_AntenaSakiMeshRenderer->SetColor(kIdleAntenna);
}

void QuorShikakeDaiza::DispSetItem(int offering) {
  PlaySound("PlaySetItemSound");
  m_SetItemObj[offering]->SetActive(true);
}

void QuorShikakeDaiza::DispEffJingi() {
  for (int i = 0; i < std::ssize(kOfferings); ++i)
    m_EffJingiObj[i] = Spawn(m_EffJingiPrefab, {kOfferings[i].glow, kFacingUp});
}

void QuorShikakeDaiza::DeleteEffJingi() {
  for (Ref<Object>& glow : m_EffJingiObj) Remove(glow);
}

void QuorShikakeDaiza::DispEffYobuNezumiKun() {
  Spawn(m_EffYobuNezumiKunPrefab, {{-0.573f, 42.707f, -4.183f}, kFacingUp});
}

// The offerings glow, the view climbs the antenna, and it calls twice.
Sequence QuorShikakeDaiza::CoYobuNezumiKunO() {
  // The waits add up to ten seconds, and only then does DescribeAction go on to screen 282. The
  // glows stay lit after that, until CoArrive or InitProc removes them.
  DispEffJingi();
  SendTo(Tag::kAudioMixerController, "FadeOutMusic");
  co_await Seconds(2);
  TurnBy(*FindWithTag(Tag::kMainCamera), {-26.8f, 0, 0}, 2);
  co_await Seconds(2);
  ColorTo(*m_AntenaSakiMeshRenderer, kCallingAntenna, 1);
  co_await Seconds(1);
  PlaySound("PlayAntenaOnpaSound");
  DispEffYobuNezumiKun();
  co_await Seconds(2);
  DispEffYobuNezumiKun();
  co_await Seconds(3);
}

Sequence QuorShikakeDaiza::CoKitaNezumiKun() {
  co_await Seconds(1);
  CreateMahoHoki();
  // The arrival runs on the broom, not on the pedestal, so removing the broom also ends the scene
  // that holds a reference to it.
  Perform(m_MahoHokiObj, CoArrive());
}

void QuorShikakeDaiza::CreateMahoHoki() {
  m_MahoHokiObj = Spawn(m_MahoHokiPrefab, {{1.82f, 41.07f, -3.7f}, {-13.83f, 30, 0}});
  Object& broom = *m_MahoHokiObj;
  SpawnOn(broom, m_CharaNezumiPinkPrefab, {{0, -0.116f, 0.799f}, {0, -35.86f, 0}})->Send("PlayAnimeRide");
  // Of the passengers only the blue mouse is kept in a member, because CoArrive changes its
  // animation later. All of them are children of the broom and move with it.
  m_CharaNezumiBlueObj = SpawnOn(broom, m_CharaNezumiBluePrefab, {{0.036f, -0.109f, 0.215f}, {0, -13.9f, 0}});
  m_CharaNezumiBlueObj->SetLocalScale(Vec3(0.8f));
  m_CharaNezumiBlueObj->Send("PlayAnimeRideTeWoDasu");
  SpawnOn(broom, m_NezumiCheesePrefab, {{0, 0.047f, 0.544f}, {0, -92.4f, 0}});
  SpawnOn(broom, m_NezumiGamePrefab, {{-0.052f, 0.107f, 1.074f}, {-35.62f, -11, 0}});
}

// The broom draws up, the blue mouse holds out a paw, and the player climbs on.
Sequence QuorShikakeDaiza::CoArrive() {
  Object& broom = *m_MahoHokiObj;
  co_await Seconds(1);
  MoveTo(broom, {2.63f, 42.04f, -0.411f}, 2);
  // The flight takes two of these four seconds, so the broom hangs still for two before the camera
  // moves.
  co_await Seconds(4);
  MoveTo(*FindWithTag(Tag::kMainCamera), {0.92f, 42.09f, -0.52f}, 3);
  co_await Seconds(5.5f);
  TurnBy(broom, {0, 43.5f, 0}, 2);
  // Sent while the broom is still turning. The three seconds that follow outlast the two-second
  // turn before the mouse draws in its paw.
  SendToUI("DispGameClear");
  co_await Seconds(3);
  m_CharaNezumiBlueObj->Send("PlayAnimeRide");
  DeleteEffJingi();
}

// Behind the clear screen it passes twice, and ends as a star.
Sequence QuorShikakeDaiza::CoFlyNezumiKunForClearScreen() {
  constexpr Vec3 kTurningPoint{-33.8f, 44.9f, 66.2f};
  constexpr Vec3 kStar{-65.6f, 64.28f, 51.88f};
  // At its true size it would be a speck from the one place that sees its whole flight.
  constexpr float kEnlargement = 3.5f;
  Object& broom = *m_MahoHokiObj;
  broom.SetLocalScale(Vec3(kEnlargement));
  broom.SetLocalPosition({-75.9f, 32.6f, 35.9f});
  broom.SetLocalEuler({-6.44f, 54.34f, 0});
  co_await Seconds(3);
  MoveTo(broom, kTurningPoint, 2).Ease(Ease::Linear);
  co_await Seconds(0.5f);
  PlaySound("PlayHokiTondeikuSound");
  co_await Seconds(3);
  // The first pass takes two seconds and the waits since its start come to 3.5, so the broom has
  // been at rest for 1.5 when it is turned round in a single step.
  broom.SetLocalEuler({-6.44f, -100, 0});
  co_await Seconds(1);
  MoveTo(broom, kStar, 2).Ease(Ease::Linear);
  co_await Seconds(0.3f);
  PlaySound("PlayHokiTondeikuSound");
  co_await Seconds(1.7f);
  // The waits of 0.3 and 1.7 seconds match the two-second flight, so the broom goes just as it
  // reaches the star's place. This scene runs on the broom and ends with it, so no wait may come
  // between here and the last sound.
  Remove(m_MahoHokiObj);
  Spawn(m_EffShinyStarPrefab, {kStar, kFacingUp});
  PlaySound("PlayKiranSound");
}

void QuorShikakeDaizaScreen::Describe(Description& d) {
  CloseUp::Describe(d);
  for (int i = 0; i < std::ssize(kOfferings); ++i) d.Message(kOfferings[i].button, [this, i] { Offer(i); });
}

void QuorShikakeDaizaScreen::Offer(int offering) {
  // With another item selected, or none, the tap changes nothing.
  if (!IsItemSelected(kOfferings[offering].itemNo)) return;
  // Has to come before CheckKaijo, which looks only at saved events. With 106 and 107 already set,
  // offering the glasses saves 108 and solves at once.
  SaveEvent(kOfferings[offering].eventNo);
  SendToInventory("DeleteItem", kOfferings[offering].itemNo);
  Mechanism().DispSetItem(offering);
  CheckKaijo();
}

void QuorShikakeDaizaScreen::CheckKaijo() {
  // Asks the record and not the objects, so the order of the offerings does not matter and those
  // from an earlier session count.
  if (std::ranges::all_of(kOfferings, IsEventSet, &Offering::eventNo)) Solve();
}

}  // namespace tarnwick
