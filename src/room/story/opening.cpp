/*
 * Plays the opening as a chain of sequences, each started by a message and each ending in a jump
 * to another screen. The mouse is spawned for the first sequence and removed at the end of the
 * second. The magician is spawned for the third and stays until ModosuEndOpening deletes him. The
 * messages must come in story order, because the later sequences use the object that an earlier
 * one stored in a member.
 */
#include "core/screens/set_camera_pos.h"
#include "room/room_controller.h"
#include "room/tower/ice_wall.h"

namespace tarnwick {
namespace {

constexpr char kCottageDoor[] = "ShikakeObj/ShikakeMahoBeya/quor_maho_door";
// The opening cuts to these from far away; they are got ready while the shot before plays.
constexpr int kHomecomingScreen = 221;
constexpr int kSpellScreen = 225;

}  // namespace

void RoomController::DescribeOpening(Description& d) {
  d.Setting(FIELD(m_EffNezumiHappyPrefab));
  d.Setting(FIELD(m_EffMahoSmokePrefab));
  d.Setting(FIELD(m_NakunattaPancakePrefab));
  d.Setting(FIELD(m_EffHatenaPrefab));
  d.Setting(FIELD(m_EffBikkuriPrefab));
  d.Setting(FIELD(m_EffIkariPrefab));
  d.Setting(FIELD(m_EffMagicIceBallPrefab));
  d.Setting(FIELD(m_EffMagicIceBallHitPrefab));
  d.Setting(FIELD(m_EffFreezePrefab));
  d.Message(METHOD(PlayAnimeRunNezumiCake));
  // The member is read when the message arrives, not here, since no mouse has been spawned yet at
  // this point.
  d.Message("MiageruNezumi", [this] { Perform(m_CharaNezumiPinkObj, CoMiageruNezumi()); });
  d.Message(METHOD(KaettekuruMahoTsukai));
  d.Message("CakeGaNai", [this] { Perform(m_CharaMahoObj, CoCakeGaNai()); });
  d.Message("KoriTower", [this] { Perform(m_CharaMahoObj, CoKoriTower()); });
  d.Message(METHOD(ModosuEndOpening));
  d.FindsChild(kCottageDoor);
  // These are the five screens that the sequences below jump to, so a new GoToScreen there needs
  // its number here too.
  LeadsTo(d, {227, kHomecomingScreen, 224, kSpellScreen, 226});
}

void RoomController::PlayAnimeRunNezumiCake() {
  // Saved before anything plays, so the event stands even if the sequence is cut short.
  SaveEvent(Event::kPancakeStolen);
  DispTsubo2AndRakugaki(false);
  m_CharaNezumiPinkObj = Spawn(m_CharaNezumiPinkPrefab, {{-12.63f, 25.09f, 6.01f}, {0, 140, 0}});
  Perform(m_CharaNezumiPinkObj, CoPlayAnimeRunNezumiCake(*m_CharaNezumiPinkObj));
}

// The mouse runs in from the bridge with the pancake.
Sequence RoomController::CoPlayAnimeRunNezumiCake(Object& mouse) {
  mouse.Send("RunCake");
  SpawnOn(mouse, m_EffNezumiHappyPrefab, {{0, 1.14f, 0}});
  co_await Seconds(2);
  PlayNezumiAshiotoSound(1);
  // The run is not awaited. It lasts 3 seconds, the same as the wait below, so the footsteps stop
  // just as the mouse arrives; change both together.
  MoveAlong(mouse, {{-9.889f, 25.09f, 2.743f}, {-5.61f, 25.09f, 0.75f}}, PathKind::CatmullRom, 3);
  TurnBy(mouse, {0, -40, 0}, 1).Delay(0.5f);
  co_await Seconds(3);
  StopNezumiAshiotoSound();
  mouse.Send("PlayAnimeStopRun");
  co_await Seconds(1);
  GoToScreen(227);
}

// It looks up at the tower, and scurries on.
Sequence RoomController::CoMiageruNezumi() {
  // The waits below add up to 6 seconds, which is the head start that the next screen gets.
  ForeseeScreen(GetWorld(), kHomecomingScreen);
  Object& mouse = *m_CharaNezumiPinkObj;
  co_await Seconds(0.5f);
  mouse.Send("PlayAnimeMiageru");
  co_await Seconds(3);
  PlayNezumiAshiotoSound(1);
  // The move takes 2 seconds and the waits after it 2.5, so the mouse has arrived half a second
  // before it is removed.
  MoveTo(mouse, {-3.9f, 25.09f, -2.97f}, 2);
  TurnBy(mouse, {0, 45, 0}, 0.4f);
  co_await Seconds(1);
  FadeOutNezumiAshiotoSound();
  co_await Seconds(1.5f);
  Remove(m_CharaNezumiPinkObj);
  GoToScreen(kHomecomingScreen);
}

void RoomController::KaettekuruMahoTsukai() {
  SaveEvent(Event::kTowerFrozen);
  m_CharaMahoObj = Spawn(m_CharaMahoPrefab, {{-24.06f, 34.41f, 31.7f}, {0, -195.6f, 0}});
  Perform(m_CharaMahoObj, CoKaettekuruMahoTsukai(*m_CharaMahoObj));
}

// The magician flies home through his window.
Sequence RoomController::CoKaettekuruMahoTsukai(Object& magician) {
  magician.Send("PlayAnimeFly");
  co_await Seconds(1);
  SwingMahoMado(kMadoOpenAngle);
  co_await Seconds(2.5f);
  SpawnOn(magician, m_EffMahoSmokePrefab, {{0.17f, 0.077f, 0.612f}, {180, -164.4f, 0}});
  // The flight lasts 5 seconds. The window swings back after 3 of them, and the landing animation
  // starts 1 second after he arrives.
  MoveAlong(magician, {{-22.24f, 28.2f, 25.17f}, {-20.45f, 25.17f, 18.77f}}, PathKind::CatmullRom, 5);
  co_await Seconds(3);
  SwingMahoMado(-kMadoOpenAngle);
  co_await Seconds(3);
  magician.Send("PlayAnimeChakuchi");
  co_await Seconds(0.5f);
  PlaySound("PlayTameikiSound");
  co_await Seconds(1.5f);
  GoToScreen(224);
}

// He finds the pancake gone, and storms out onto the bridge.
Sequence RoomController::CoCakeGaNai() {
  ForeseeScreen(GetWorld(), kSpellScreen);
  Object& magician = *m_CharaMahoObj;
  co_await Seconds(0.5f);
  TurnBy(magician, {0, 43.5f, 0}, 0.6f);
  co_await Seconds(1.6f);
  PlaySound("PlayHatenaSound");
  Spawn(m_EffHatenaPrefab, {{-20.909f, 26.975f, 18.77f}});
  co_await Seconds(4);
  PlaySound("PlayOdorokicSound");
  Spawn(m_EffBikkuriPrefab, {{-20.833f, 27.07f, 18.909f}});
  co_await Seconds(3);
  // On the room, so that the pancake is removed even if he is.
  StartSequence(CoBlinkVanishedPancake());
  // Three blinks of 0.8 seconds take 2.4 seconds, so the pancake is gone 1.2 seconds before the
  // next effect appears.
  co_await Seconds(3.6f);
  Spawn(m_EffIkariPrefab, {{-20.933f, 26.814f, 17.924f}, {0, 30, 0}});
  co_await Seconds(2.5f);
  magician.Send("PlayAnimeJump");
  co_await Seconds(0.5f);
  TurnBy(magician, {0, -43.28f, 0}, 0.3f);
  co_await Seconds(0.3f);
  MoveTo(magician, {-18.78f, 25.17f, 12.7f}, 0.6f);
  co_await Seconds(0.6f);
  // Set outright once the move above has ended. CoKoriTower does not place him, so this is where
  // he stands to cast, close to where the ice ball starts.
  magician.SetLocalPosition({-15.16f, 25.17f, 9.73f});
  magician.SetLocalEuler({0, 131.8f, 0});
  co_await Seconds(1);
  GoToScreen(kSpellScreen);
}

Sequence RoomController::CoBlinkVanishedPancake() {
  const Ref<Object> pancake = Spawn(m_NakunattaPancakePrefab, {{-21.79f, 26.12578f, 16.961f}});
  for (int blink = 0; blink < 3; ++blink) {
    PlaySound("PlayTenmetsuCakeSound");
    pancake->SetActive(true);
    co_await Seconds(0.4f);
    pancake->SetActive(false);
    co_await Seconds(0.4f);
  }
  // Only this sequence holds the pancake, so it has to destroy it itself.
  pancake->Destroy();
}

// He freezes the tower.
Sequence RoomController::CoKoriTower() {
  Object& magician = *m_CharaMahoObj;
  co_await Seconds(0.5f);
  magician.Send("PlayAnimeMagic");
  co_await Seconds(1);
  // Awaited, so the hit effect follows the end of the cast; it appears a little short of the
  // ball's end point.
  co_await CoCastIceBall({-15.313f, 26.846f, 8.724f}, {-10.26f, 31.28f, 3.518f});
  Spawn(m_EffMagicIceBallHitPrefab, {{-11.526f, 30.756f, 4.751f}});
  co_await Seconds(0.1f);
  Spawn(m_EffFreezePrefab, {{-11.23f, 29.02f, 4.2f}, {90, -48.98f, 0}});
  co_await Seconds(2);
  PlaySound("PlayKoottaTowerSound");
  // KaettekuruMahoTsukai has already saved the event from which the walls' InitProc shows them;
  // the message makes them appear at this moment of the story.
  Gimmick(QuorShikakeIceWall::kName)->Send("DispAllIceWall");
  co_await Seconds(1);
  TurnBy(magician, {0, 135.71f, 0}, 1);
  SendTo(Tag::kGameController, "PlayMusic");
  GoToScreen(226);
}

void RoomController::ModosuEndOpening() {
  DispTsubo2AndRakugaki(true);
  DeleteCharaMaho();
  // Sets the angle outright, so the door ends up the same whatever way it was turned before.
  Find(kCottageDoor)->SetLocalEuler(Vec3(0));
  DispFreezeCharaNezumiPink();
}

}  // namespace tarnwick
