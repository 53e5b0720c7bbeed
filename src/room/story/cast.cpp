/*
 * Puts the mouse, the magician and the things around them into the state that the saved events
 * call for. InitNezumi and InitMahoTsukai first remove what is there and then spawn afresh, so
 * they can run at any time. The same Disp and Delete methods also answer messages during play, and
 * the story scenes act on the copies that they leave in the members. A removed copy leaves an
 * empty reference, which is how the rest can tell that a character is absent.
 */
#include "room/room_controller.h"

namespace tarnwick {
namespace {

constexpr Spot kMouse{{2.424f, -0.065f, -6.088f}, {0, 30, 0}};
constexpr Spot kMouseIce{{2.34f, 0.091f, -6.222f}, {0, 30, 0}};
constexpr Spot kHalfEatenPancake{{2.914f, 0.215f, -5.465f}, {0, 177.5f, 0}};
constexpr Spot kMagicianSeat{{-21.662f, 25.484f, 18.301f}, {0, 195.4f, 0}};
// One spot for each element of m_EffDoyoDoyoObj, which sets the number of copies spawned. The two
// sizes must agree.
constexpr Spot kGloom[] = {{{-21.393f, 26.97f, 17.916f}, {90, 0, 0}},
                           {{-21.856f, 27.373f, 18.141f}, {90, 0, 0}}};

}  // namespace

void RoomController::DescribeCast(Description& d) {
  d.Setting(FIELD(m_CharaNezumiPinkPrefab));
  d.Setting(FIELD(m_NezumiIcePrefab));
  d.Setting(FIELD(m_TabekakePancakePrefab));
  d.Setting(FIELD(m_TabekakePancakeIcePrefab));
  d.Setting(FIELD(m_Tsubo2Obj));
  d.Setting(FIELD(m_RakugakiObj));
  d.Setting(FIELD(m_MahoMadoLObj));
  d.Setting(FIELD(m_MahoMadoRObj));
  d.Setting(FIELD(m_CharaMahoPrefab));
  d.Setting(FIELD(m_EffDoyoDoyoPrefab));
  d.Setting(FIELD(m_RodTableObj));
  d.Setting(FIELD(m_HotcakeTableObj));
  d.Setting(FIELD(m_IceKaidanObj));
  d.Message(METHOD(UnDispNezumiIce));
  d.Message(METHOD(DeleteCharaNezumiPinkAndPancake));
  d.Message(METHOD(PlayAnimeLeverWatashitaNezumi));
  d.Message(METHOD(DispCharaMahoOchikomu));
  d.Message(METHOD(CheckDispCharaMahoTaberuHotcake));
  d.Message("DispHotcakeTable", [this] { m_HotcakeTableObj->SetActive(true); });
}

void RoomController::InitNezumi() {
  DeleteCharaNezumiPinkAndPancake();
  UnDispNezumiIce();
  const bool thawed = IsEventSet(Event::kFloor1Thawed);
  // The mouse has three states: frozen without kFloor1Thawed gives it ice, kFloor1Thawed alone
  // gives it the lever, and with kLeverTaken as well it is gone.
  if (IsEventSet(Event::kTowerFrozen) && !thawed) DispFreezeCharaNezumiPink();
  if (thawed && !IsEventSet(Event::kLeverTaken)) DispLeverMachiNezumiPink();
  // Does not depend on the thaw: the pot stays until it is taken, even when the mouse is free.
  DispTsubo2AndRakugaki(IsEventSet(Event::kTowerFrozen) && !IsEventSet(Event::kGraffitiPotTaken));
}

void RoomController::InitMahoTsukai() {
  const bool fed = IsEventSet(Event::kPancakeGiven);
  // The leaves open in opposite directions, to -110 and 110 degrees, the same angles at which
  // SwingMahoMado leaves them.
  m_MahoMadoLObj->SetLocalEuler({0, fed ? -kMadoOpenAngle : 0, 0});
  m_MahoMadoRObj->SetLocalEuler({0, fed ? kMadoOpenAngle : 0, 0});
  DeleteCharaMaho();
  DeleteEffDoyoDoyo();
  if (fed) DispCharaMahoTaberuHotcake();
  // Before the pancake is given he appears only if the cottage has been opened. With neither event
  // there is no magician, and DeleteCharaMaho has hidden the rod on the table too.
  if (!fed && IsEventSet(Event::kCottageOpened)) DispCharaMahoOchikomu();
  m_HotcakeTableObj->SetActive(fed);
  m_IceKaidanObj->SetActive(fed);
}

void RoomController::DispTsubo2AndRakugaki(bool shown) {
  m_Tsubo2Obj->SetActive(shown);
  m_RakugakiObj->SetActive(shown);
}

void RoomController::DispFreezeCharaNezumiPink() {
  m_CharaNezumiPinkObj = Spawn(m_CharaNezumiPinkPrefab, kMouse);
  m_CharaNezumiPinkObj->Send("PlayAnimeFreeze");
  m_NezumiIceObj = Spawn(m_NezumiIcePrefab, kMouseIce);
  m_TabekakePancakeObj = Spawn(m_TabekakePancakePrefab, kHalfEatenPancake);
  // The ice shares the pancake's spot but is a separate copy, so UnDispNezumiIce can take it away
  // and leave the pancake.
  m_TabekakePancakeIceObj = Spawn(m_TabekakePancakeIcePrefab, kHalfEatenPancake);
}

void RoomController::DispLeverMachiNezumiPink() {
  m_CharaNezumiPinkObj = Spawn(m_CharaNezumiPinkPrefab, kMouse);
  m_CharaNezumiPinkObj->Send("PlayAnimeLeverDasuStatus");
  m_TabekakePancakeObj = Spawn(m_TabekakePancakePrefab, kHalfEatenPancake);
}

void RoomController::UnDispNezumiIce() {
  Remove(m_NezumiIceObj);
  Remove(m_TabekakePancakeIceObj);
}

void RoomController::DeleteCharaNezumiPinkAndPancake() {
  Remove(m_CharaNezumiPinkObj);
  Remove(m_TabekakePancakeObj);
}

void RoomController::PlayAnimeLeverWatashitaNezumi() {
  // The mouse is absent before the freeze is restored and after the lever is taken, so the message
  // may find nobody.
  if (m_CharaNezumiPinkObj) m_CharaNezumiPinkObj->Send("PlayAnimeLeverWatashita");
}

void RoomController::DispCharaMaho(std::string_view animation) {
  // Removes the earlier magician first, so there is never a second one in his seat.
  DeleteCharaMaho();
  m_CharaMahoObj = Spawn(m_CharaMahoPrefab, kMagicianSeat);
  m_CharaMahoObj->Send(animation);
  m_RodTableObj->SetActive(true);
}

void RoomController::DispCharaMahoOchikomu() {
  DispCharaMaho("PlayAnimeOchikomu");
  // Clears the old gloom before the loop overwrites the references, which would otherwise leave
  // those copies behind.
  DeleteEffDoyoDoyo();
  for (size_t i = 0; i < m_EffDoyoDoyoObj.size(); ++i)
    m_EffDoyoDoyoObj[i] = Spawn(m_EffDoyoDoyoPrefab, kGloom[i]);
}

void RoomController::DispCharaMahoTaberuHotcake() {
  DispCharaMaho("PlayAnimeTaberu");
  // Must follow DispCharaMaho, which clears this flag through DeleteCharaMaho.
  m_OnTaberuHotcake = true;
}

void RoomController::CheckDispCharaMahoTaberuHotcake() {
  // If he is already eating he is left alone; spawning him again would restart his animation.
  if (!m_OnTaberuHotcake) DispCharaMahoTaberuHotcake();
}

void RoomController::DeleteCharaMaho() {
  Remove(m_CharaMahoObj);
  m_RodTableObj->SetActive(false);
  m_OnTaberuHotcake = false;
}

void RoomController::DeleteEffDoyoDoyo() {
  for (Ref<Object>& gloom : m_EffDoyoDoyoObj) Remove(gloom);
}

}  // namespace tarnwick
