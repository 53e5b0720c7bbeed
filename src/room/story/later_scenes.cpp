/*
 * Plays the scenes of the thawed mouse and of the magician's thanks. Each runs on its character
 * through Perform: nothing happens if he is absent, and removing him ends the scene, which keeps
 * the references to him valid throughout. None of them saves an event; each ends by going to its
 * next screen.
 */
#include "room/room_controller.h"

namespace tarnwick {

void RoomController::DescribeLaterScenes(Description& d) {
  d.Setting(FIELD(m_EffYorokobuPrefab));
  d.Setting(FIELD(m_EffMagicKaidanPrefab));
  d.Message("PlayAnimeToketaNezumi", [this] { Perform(m_CharaNezumiPinkObj, CoPlayAnimeToketaNezumi()); });
  d.Message("WatashitaCake", [this] { Perform(m_CharaMahoObj, CoWatashitaCake()); });
  d.Message("TsukuruIceKaidan", [this] { Perform(m_CharaMahoObj, CoTsukuruIceKaidan()); });
  LeadsTo(d, {706, 272, 273});
}

// The thawed mouse finishes its mouthful and holds out the lever handle.
Sequence RoomController::CoPlayAnimeToketaNezumi() {
  Object& mouse = *m_CharaNezumiPinkObj;
  mouse.Send("PlayAnimeTaberuCake");
  co_await Seconds(1);
  mouse.Send("PlayAnimeKochiMuku");
  co_await Seconds(2.5f);
  mouse.Send("PlayAnimeLeverDasu");
  co_await Seconds(2);
  GoToScreen(706);
}

// The magician gets his pancake.
Sequence RoomController::CoWatashitaCake() {
  DeleteEffDoyoDoyo();
  m_CharaMahoObj->Send("PlayAnimeBikkuri");
  co_await Seconds(2);
  Spawn(m_EffYorokobuPrefab, {{-21.7f, 27.099f, 17.472f}, {-90, 0, 0}});
  PlaySound("PlayYorokobuCakeSound");
  co_await Seconds(4);
  GoToScreen(272);
}

// He builds a staircase of ice from his window to the roof.
Sequence RoomController::CoTsukuruIceKaidan() {
  constexpr Vec3 kFootOfStairs{-21.81f, 28.35f, 26.34f};
  Object& magician = *m_CharaMahoObj;
  // He is set down at the start of his walk in one step. The walk takes two seconds and the wait
  // three, so he stands still before the windows open.
  magician.SetLocalPosition({-26.06f, 25.164f, 20.34f});
  magician.Send("PlayAnimeStand");
  MoveTo(magician, {-22.84f, 25.164f, 21.75f}, 2);
  magician.SetLocalEuler({0, 14.48f, 0});
  co_await Seconds(3);
  // The swing lasts 1.5 of the 2.5 seconds that follow, so the windows are open before he raises
  // his magic.
  SwingMahoMado(kMadoOpenAngle);
  co_await Seconds(2.5f);
  magician.Send("PlayAnimeUseMagic");
  co_await Seconds(1);
  // Waits for the whole cast, 3 + 0.16 + 0.6 = 3.76 seconds, so the stair effect starts where and
  // when the ball lands.
  co_await CoCastIceBall({-21.908f, 26.776f, 21.911f}, kFootOfStairs);
  Spawn(m_EffMagicKaidanPrefab, {kFootOfStairs});
  co_await Seconds(0.2f);
  Spawn(m_EffFreezePrefab, {{-21.81f, 28.35f, 26.32f}, {90, 180, 0}});
  co_await Seconds(2);
  // The same object that InitMahoTsukai shows once kPancakeGiven is set. It is activated before
  // its own audio source is played.
  m_IceKaidanObj->SetActive(true);
  PlaySoundIceKaidan();
  co_await Seconds(1);
  TurnBy(magician, {0, 110.52f, 0}, 0.8f);
  co_await Seconds(0.8f);
  GoToScreen(273);
}

// A ball of ice gathers at the tip of his rod, and he hurls it.
Sequence RoomController::CoCastIceBall(Vec3 from, Vec3 to) {
  constexpr float kFlightSeconds = 0.6f;
  const Ref<Object> ball = Spawn(m_EffMagicIceBallPrefab, {from});
  PlaySound("PlayMagicPowerSound");
  co_await Seconds(3);
  m_CharaMahoObj->Send("PlayAnimeMagicShot");
  co_await Seconds(0.16f);
  PlaySound("PlayShotMagicSound");
  // The tween destroys the ball on arrival, and the wait below uses the same constant, so changing
  // the flight time keeps both in step.
  MoveTo(*ball, to, kFlightSeconds).OnComplete(*this, [ball] { ball->Destroy(); });
  co_await Seconds(kFlightSeconds);
}

void RoomController::SwingMahoMado(float degrees) {
  PlaySound("PlayOpenHirakidoSound");
  // TurnBy adds to the present angle, so the windows must be closed at the start to end at -110
  // and 110.
  TurnBy(*m_MahoMadoLObj, {0, -degrees, 0}, 1.5f);
  TurnBy(*m_MahoMadoRObj, {0, degrees, 0}, 1.5f);
}

void RoomController::PlaySoundIceKaidan() { PlayAsEffect(*m_IceKaidanObj->Get<AudioSource>()); }

}  // namespace tarnwick
